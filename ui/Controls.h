#pragma once
// The control set of the forms, named as the class library named them so
// that a form reads like its description: TPanel, TLabel, TButton, TBitBtn,
// TSpeedButton, TEdit, TSpinEdit, TCheckBox, TRadioButton, TRadioGroup,
// TComboBox, TListBox, TMemo, TStatusBar, TPageControl, TTabSheet,
// TDateTimePicker, TImage, TGroupBox; the grid is in ui/Grid.h, the form
// base in ui/Forms.h. Property style and events: see ui/ControlsBase.h.

#include "ui/ControlsBase.h"
#include "ui/ControlsButtons.h"
#include "ui/ControlsEdits.h"
#include "ui/ControlsPanels.h"
