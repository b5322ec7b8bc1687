#pragma once
// Frame names for the program's own C++ functions.
//
// The stack cleaner reads frame names of the form "name%result%parameters" with dotted names
// and compact type codes. This turns a demangled C++ signature into that form, so that a
// crash report's cleaned stack names the program's functions readably:
//   "ostrell::MainWindow::DoRecover()"                 -> "MainWindow.DoRecover%%"
//   "ostrell::DBModule::SQLiteEscape(std::basic_string_view<char, std::char_traits<char> >)"
//                                                      -> "DBModule.SQLiteEscape%%s"
// The program's own namespace "ostrell::" is left out, and so is the namespace of the shell, the
// crash window and the stack cleaner. A non-template C++ symbol does not carry
// its result type, so the result field stays empty unless the signature names one; the
// receiving object of a method is not listed (the cleaner would drop it for a one-part class
// name anyway). Pure text processing, no Qt.
#include <string>
#include <string_view>

namespace ostrell::reporting {

// The frame name of a demangled function signature, or "" when the text is not a function
// signature of the program's own (e.g. a plain C name, or a standard-library template).
std::string FrameNameFromSignature(std::string_view demangled);

// For a frame of library machinery (std::function, Qt's slot objects, thread start-up) that
// runs a lambda of the program: the lambda's frame name, e.g. "qt.MainWindowWidget.startWorker.lambda1%%"
// for "std::_Function_handler<void (), ostrell::qt::MainWindowWidget::startWorker(...)::{lambda()#1}>::_M_invoke(...)".
// "" when the signature names no lambda of the program.
std::string LambdaFrameName(std::string_view demangled);

// The type code of one demangled C++ parameter or result type; "" for a type without a code.
std::string TypeCode(std::string_view type);

}  // namespace ostrell::reporting
