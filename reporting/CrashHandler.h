#pragma once
// The application's two ways into the report window: an exception that escaped every handler
// (crash mode, at most once per run) and the Help menu's bug report command (bug mode).
#include "reporting/WCrash.h"

#include <exception>

class QWidget;

namespace ostrell::reporting {

// The body of App.Event_UnhandledException. The first call per run (crashHandled false) sets
// crashHandled, builds the report text of `error` (empty when absent), and shows a new crash
// window non-modally, without waiting for it; later calls do nothing. Returns true (handled);
// false only when building the report or opening the window failed, in which case the caller
// applies the platform's default handling.
bool HandleUnhandledException(bool& crashHandled, const std::exception_ptr& error, const ReportVersionInfo& version);

// Opens a new report window in bug mode, modally; returns when it has closed.
void ShowBugReport(const ReportVersionInfo& version, QWidget* parent = nullptr);

}  // namespace ostrell::reporting
