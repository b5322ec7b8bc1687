/*
 * Checks how demangled C++ signatures become the readable lines of a crash report. This takes two
 * steps: a signature is turned into a compact frame name, and the stack cleaner turns that name
 * into a "Sub" or "Function" line. The first table runs through both steps, the second feeding on
 * the real result of the first. The second table covers library machinery that runs one of the
 * program's lambdas, where the name is taken from the lambda inside the template arguments.
 */
#include "reporting/FrameName.h"
#include "reporting/StackCleaner.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace StackCleaner = ostrell::reporting::StackCleaner;

namespace {

struct SignatureCase {
    // Shown when a check fails and also made into the test's name, so it must stay unique once its
    // spaces and signs have become underscores.
    const char* behaviour;
    const char* signature;  // as the C++ run-time demangles it
    const char* frame;      // frame name, "" when not a program frame
    const char* line;       // what the stack cleaner makes of it
};

// In a frame name the result type stands between the percent signs and the parameters follow the
// second. "pick%i4%i4f8" has the result i4 and the parameters i4 and f8, hence "Function pick(
// int32, double ) as int32"; with nothing between the signs the line is a "Sub". A "&" marks a
// non-const reference, shown as byref, while const references read like plain values. A1s is a
// vector of strings and o<...> a class. An empty frame means the signature is dropped, and its
// line must be empty too.
const SignatureCase kSignatures[] = {
    {"method without parameters", "ostrell::MainWindow::DoRecover()", "MainWindow.DoRecover%%",
     "Sub MainWindow.DoRecover()"},
    {"module function taking a string view",
     "DBModule::SQLiteEscape(std::basic_string_view<char, std::char_traits<char> >)", "DBModule.SQLiteEscape%%s",
     "Sub DBModule.SQLiteEscape( string )"},
    {"references and integers",
     "DBModule::GetInsertSQLVM(ostrell::Database&, std::__cxx11::basic_string<char, std::char_traits<char>, "
     "std::allocator<char> > const&, long, std::__cxx11::basic_string<char, std::char_traits<char>, "
     "std::allocator<char> >&)",
     "DBModule.GetInsertSQLVM%%&o<Database>si8&s",
     "Sub DBModule.GetInsertSQLVM( byref Database, string, int64, byref string )"},
    {"const method and pointer", "ostrell::Cursor::field(int) const", "Cursor.field%%i4", "Sub Cursor.field( int32 )"},
    {"pointer to class", "WCrash::SetInfo(QString const&, bool)", "WCrash.SetInfo%%sb",
     "Sub WCrash.SetInfo( string, boolean )"},
    {"vector parameter",
     "StackCleaner::CleanStack(std::vector<std::__cxx11::basic_string<char, "
     "std::char_traits<char>, std::allocator<char> >, std::allocator<std::__cxx11::"
     "basic_string<char, std::char_traits<char>, std::allocator<char> > > > const*)",
     "StackCleaner.CleanStack%%A1s", "Sub StackCleaner.CleanStack( string() )"},
    {"lambda in a method", "ostrell::MainWindow::DoRecover()::{lambda()#1}::operator()() const",
     "MainWindow.DoRecover.lambda1%%", "Sub MainWindow.DoRecover.lambda1()"},
    {"optimiser clone", "ostrell::MainWindow::DoRecover() [clone .cold]", "MainWindow.DoRecover%%",
     "Sub MainWindow.DoRecover()"},
    {"template function with result", "int ostrell::pick<int>(int, double)", "pick%i4%i4f8",
     "Function pick( int32, double ) as int32"},
    {"assignment operator keeps no marker", "ostrell::Value::operator=(ostrell::Value const&)",
     "Value.operatoreq%%o<Value>", "Sub Value.operatoreq()"},  // the receiver rule takes the parameter
    {"call operator", "ostrell::Job::operator()()", "Job.operator()%%", "Sub Job.operator()()"},
    {"file-local function", "(anonymous namespace)::throwDeep(int)", "throwDeep%%i4", "Sub throwDeep( int32 )"},
    {"object class keeps its receiver look", "App::Event_UnhandledException(std::__exception_ptr::exception_ptr)",
     "App.Event_UnhandledException%%o<std.__exception_ptr.exception_ptr>",
     "Sub App.Event_UnhandledException( std.__exception_ptr.exception_ptr )"},
    {"shell class named without its namespace", "ostrell::shell::App::notify(QObject*, QEvent*)",
     "App.notify%%o<QObject>o<QEvent>", "Sub App.notify( QObject, QEvent )"},
    {"crash window named without its namespace", "ostrell::reporting::WCrash::SetInfo(QString const&, bool)",
     "WCrash.SetInfo%%sb", "Sub WCrash.SetInfo( string, boolean )"},
    {"a longer name in the same namespace keeps it", "ostrell::reporting::WCrashLog::add(int)",
     "reporting.WCrashLog.add%%i4", "Sub reporting.WCrashLog.add( int32 )"},
    {"standard library machinery dropped",
     "std::_Function_handler<void (), ostrell::X::run()::{lambda()#1}>::_M_invoke(std::_Any_data const&)", "", ""},
    {"Qt template machinery dropped",
     "QtPrivate::FunctorCall<QtPrivate::IndexesList<>, QtPrivate::List<>, void, "
     "void (Foo::*)()>::call(void (Foo::*)(), Foo*, void**)",
     "", ""},
    {"plain C name is no signature", "main", "", ""},
    {"variadic", "log(char const*, ...)", "log%%s", "Sub log( string )"},
};

// GoogleTest finds this by the argument's type; without it a failing case would be printed as the
// raw bytes of the struct.
void PrintTo(const SignatureCase& c, std::ostream* os) { *os << c.signature; }

class FrameNameTest : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(FrameNameTest, MapsSignatureToReadableLine)
{
    const SignatureCase& c = GetParam();
    // The cleaner is given this result and not the table's frame, so a wrong frame name may fail
    // both checks; neither stops the other from being reported.
    const std::string frame = ostrell::reporting::FrameNameFromSignature(c.signature);
    EXPECT_EQ(frame, c.frame) << c.behaviour;
    EXPECT_EQ(StackCleaner::CleanMangledFunction(frame), c.line) << c.behaviour;
}

INSTANTIATE_TEST_SUITE_P(Signatures, FrameNameTest, ::testing::ValuesIn(kSignatures),
                         [](const ::testing::TestParamInfo<SignatureCase>& info) {
                             std::string name;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "call operator" becomes "call_operator". The cast is
                             // needed because isalnum is undefined for negative char values.
                             for (const char* p = info.param.behaviour; *p != '\0'; ++p)
                                 name.push_back(std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
                             return name;
                         });

// Has no cleaned line, as these cases check just the frame name.
struct LambdaCase {
    const char* behaviour;
    const char* signature;
    // Empty when the signature holds no lambda of the program.
    const char* frame;
};

// The number after "#" is kept, so "{lambda()#2}" ends in ".lambda2". The thread start-up case
// holds several lambdas: the one wanted is startWorker's own, not the one in QThread::create that
// wraps it. Of its namespaces "ostrell" is left out and "qt" stays. A lambda that belongs to
// QThread::create alone gives an empty name.
const LambdaCase kLambdas[] = {
    {"std::function runs a method's lambda",
     "std::_Function_handler<void (), ostrell::MainWindow::NextStepButton_Action()::{lambda()#1}>::_M_invoke("
     "std::_Any_data const&)",
     "MainWindow.NextStepButton_Action.lambda1%%"},
    {"thread start-up runs the worker's lambda",
     "std::__future_base::_Deferred_state<std::thread::_Invoker<std::tuple<QThread::create<ostrell::qt::"
     "MainWindowWidget::startWorker(std::function<void ()>)::{lambda()#1}>(ostrell::qt::MainWindowWidget::"
     "startWorker(std::function<void ()>)::{lambda()#1}&&)::{lambda((auto:1&&)...)#1}> >, void>::_M_complete_async()",
     "qt.MainWindowWidget.startWorker.lambda1%%"},
    {"Qt slot object runs a connected lambda",
     "QtPrivate::QFunctorSlotObject<App::RegisterMenuHandlers()::{lambda()#2}, 0, QtPrivate::List<>, void>::impl("
     "int, QtPrivate::QSlotObjectBase*, QObject*, void**, bool*)",
     "App.RegisterMenuHandlers.lambda2%%"},
    {"a lambda of Qt itself is not the program's",
     "std::_Function_handler<void (), QThread::create<int>(int&&)::{lambda()#1}>::_M_invoke(std::_Any_data const&)",
     ""},
    {"machinery without a lambda", "std::__future_base::_State_baseV2::_M_do_set(std::function<void ()>*, bool*)", ""},
};

TEST(LambdaFrameNameTest, NamesTheProgramsLambda)
{
    // All cases run in one test; a failed one does not stop the loop, and its behaviour text tells
    // which it was.
    for (const LambdaCase& c : kLambdas)
        EXPECT_EQ(ostrell::reporting::LambdaFrameName(c.signature), c.frame) << c.behaviour;
}

}  // namespace
