// The run's log in the window: long names wrap where a reader would break them, and the text the
// log gives back (to be saved) and what is copied from it are exactly the lines it was given.
#include "wizard/qt/WizardWidgets.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using ostrell::qt::LogView;

namespace {

constexpr QChar kBreak(0x200B);

// Where each wrapped line of the view starts, as the character before it and the one it starts with.
QList<QPair<QChar, QChar>> LineStarts(LogView& view)
{
    QList<QPair<QChar, QChar>> starts;
    for (QTextBlock block = view.document()->firstBlock(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (int i = 1; i < block.layout()->lineCount(); ++i) {
            const int at = block.layout()->lineAt(i).textStart();
            starts.append({text.at(at - 1), text.at(at)});
        }
    }
    return starts;
}

}  // namespace

class LogViewTest : public QObject {
    Q_OBJECT

private slots:
    void breakPlacesAreMarked_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("underscores") << "orders_of_2023: 5 rows"
                                     << "orders_\u200Bof_\u200B2023: 5 rows";
        QTest::newRow("words joined") << "OrderLines"
                                      << "Order\u200BLines";
        QTest::newRow("dotted name and path") << "main.orders in /tmp/db/a.sqlite"
                                              << "main.\u200Borders in /tmp/\u200Bdb/\u200Ba.\u200Bsqlite";
        // Numbers, sentence ends and lone marks stay as they are.
        QTest::newRow("untouched") << "3.5 seconds. .11 _ __init ALLCAPS"
                                   << "3.5 seconds. .11 _ __\u200Binit ALLCAPS";
    }

    void breakPlacesAreMarked()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QList<qsizetype> marks;
        QCOMPARE(LogView::WithBreaks(text, QString(), &marks, 10), shown);
        QCOMPARE(marks.size(), shown.size() - text.size());
        for (qsizetype mark : marks)
            QCOMPARE(shown.at(mark - 10), kBreak);
    }

    void logGivesBackWhatItWasGivenAndCopiesIt()
    {
        LogView view(nullptr);
        view.resize(200, 300);
        // Appended in pieces that cut a name right after its underscore; a zero-width space of its own.
        const QString first = QStringLiteral("Recovering table: order_lines_of_\u200B2024\nRows: 5 copied, lost_");
        const QString second = QStringLiteral("and_found.\n");
        view.setLog(first);
        view.appendToLog(second);
        QCOMPARE(view.log(), first + second);
        QVERIFY(view.toPlainText().contains(QStringLiteral("lost_\u200Band_\u200Bfound")));

        view.selectAll();
        view.copy();
        QCOMPARE(QApplication::clipboard()->text(), first + second);
        // A selection that starts or ends beside a mark loses only the mark.
        QTextCursor part(view.document());
        const int start = view.toPlainText().indexOf(QStringLiteral("lost_")) + 5;
        part.setPosition(start);
        part.setPosition(start + 4, QTextCursor::KeepAnchor);
        view.setTextCursor(part);
        view.copy();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("and"));
    }

    void longNamesWrapAtTheirBreakPlaces()
    {
        LogView view(nullptr);
        view.resize(view.fontMetrics().horizontalAdvance(QStringLiteral("table_with_a_rather_long_name")), 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setLog(QStringLiteral("Lost from table table_with_a_rather_long_name_kept_for_the_orders_of_2023: 1 "
                                   "page could not be read.\nTableWithARatherLongNameKeptForTheOrders\n"
                                   "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"));
        QCoreApplication::processEvents();
        const QList<QPair<QChar, QChar>> starts = LineStarts(view);
        QVERIFY(starts.size() >= 4);
        int anywhere = 0;
        for (const auto& [before, first] : starts) {
            if (before == u'x' && first == u'x')
                ++anywhere;  // nothing else fits in a name without any break place
            else
                QVERIFY2(before == u' ' || before == kBreak, qPrintable(QString(before) + QString(first)));
        }
        QVERIFY(anywhere >= 1);
        QCOMPARE(view.horizontalScrollBar()->maximum(), 0);
    }
};

QTEST_MAIN(LogViewTest)
#include "LogViewTest.moc"
