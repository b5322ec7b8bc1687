#pragma once
// StackCleaner: turns the compact frame names of an exception's stack into readable
// signature lines for crash reports.
//
// A frame name has three fields separated by "%": the routine's dotted full name, the
// type code of its result (empty for none) and the type codes of its parameters
// (concatenated; for a method of a class the first one is the receiving object's
// class), e.g. "MainWindow.MainWindow.DoRecover%%o<MainWindow.MainWindow>" becomes
// "Sub MainWindow.MainWindow.DoRecover( MainWindow.MainWindow )".
//
// Pure text processing without Qt; no function here throws on any input, because a
// failure while cleaning would abort the crash report it is part of.
#include <string>
#include <string_view>
#include <vector>

namespace ostrell::reporting::StackCleaner {

// The readable lines of a stack, in stack order; frames that clean to an empty line
// (skip list, not in frame-name form) are left out. A null stack (absent) gives an
// empty list.
std::vector<std::string> CleanStack(const std::vector<std::string>* stack);
std::vector<std::string> CleanStack(const std::vector<std::string>& stack);

// One frame name -> its readable line, or "" when the frame is to be dropped.
// Markers in the name: "$" extension method (first parameter "extends T"),
// "=" assignment method (last parameter "assigns T"), "*" variable argument count
// (last parameter "paramarray T"), "#" event handler (kind word "Event").
// Where a marker needs a parameter that is not there, the marker is removed from the
// name and nothing else changes; a result field that yields no element counts as no
// result.
std::string CleanMangledFunction(std::string_view frameName);

// A string of type codes -> the elements written for it, in order. Codes without a
// name produce no element; array and by-reference marks that are not followed by an
// element are ignored.
std::vector<std::string> ParseParams(std::string_view codes);

}  // namespace ostrell::reporting::StackCleaner
