#pragma once
// The quit byte of the accounting topic ("Rechnungswesen"), which the
// cost-accounting form shares: it records a confirmed leave so that the
// close handler that follows does not ask again. It lives here, below
// both forms, because the accounting form opens the cost-accounting form
// and so builds on this folder; the chart window reaches it through the
// chart registry (ModuleNo 5 and 7), never by including a topic.
//
// False at program start.
extern bool ReWeQuitConfirmed;
