/*
 * Gives each Control value its name as text, through a single switch that returns string literals,
 * so the pointers stay valid for the whole program and nobody frees them.
 */
#include "wizard/WizardControls.h"

namespace ostrell {

const char* controlName(Control c)
{
    // Without a default case, a compiler that checks enum switches can report a control that was
    // added but not named here.
    switch (c) {
    case Control::StepLabel1: return "StepLabel1";
    case Control::StepLabel2: return "StepLabel2";
    case Control::StepBar: return "StepBar";
    case Control::ErrCanvas: return "ErrCanvas";
    case Control::ErrLabel: return "ErrLabel";
    case Control::RecoveringLabel: return "RecoveringLabel";
    case Control::RecoveringProgress: return "RecoveringProgress";
    case Control::RecoveringLabel2: return "RecoveringLabel2";
    case Control::NextStepButton: return "NextStepButton";
    case Control::PagePanels: return "PagePanels";
    case Control::Step1_Label1: return "Step1_Label1";
    case Control::Step1_GroupBox: return "Step1_GroupBox";
    case Control::Step1_InputPath: return "Step1_InputPath";
    case Control::Step1_SelectButton: return "Step1_SelectButton";
    case Control::Step1_OutputPath: return "Step1_OutputPath";
    case Control::Step1_CreateButton: return "Step1_CreateButton";
    case Control::Step1_Label2: return "Step1_Label2";
    case Control::Step1_DatabaseKeyField: return "Step1_DatabaseKeyField";
    case Control::Step2_Label1: return "Step2_Label1";
    case Control::TablesListboxHeader: return "TablesListboxHeader";
    case Control::TablesListbox: return "TablesListbox";
    case Control::NoteLabel: return "NoteLabel";
    case Control::LogArea: return "LogArea";
    case Control::SaveLogButton: return "SaveLogButton";
    case Control::ResultsButton: return "ResultsButton";
    // kControlCount is computed from this enumerator, so it has to stay the last one in the enum.
    case Control::RecoveringTimeLeft: return "RecoveringTimeLeft";
    }
    // Only a number cast to Control gets here; an empty string, unlike a null pointer, can still
    // go straight into a std::string.
    return "";
}

}  // namespace ostrell
