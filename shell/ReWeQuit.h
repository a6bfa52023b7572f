#pragma once
// The quit byte of the accounting topic ("Rechnungswesen"), which the
// cost-accounting form shares: it records a confirmed leave so that the
// close handler that follows does not ask again. It lives in the shell,
// below both topics: the accounting form opens the cost-accounting form
// through the menu's registry (OpenRegisteredTopicForm), and the chart
// window reaches the byte through the chart registry (ModuleNo 5 and 7).
//
// False at program start.
extern bool ReWeQuitConfirmed;
