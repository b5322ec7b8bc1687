// The results view on an output made by the test: the bars say what came back and what was lost,
// the rows of every table can be looked at and filtered, and nothing of the file changes.
#include "wizard/qt/ResultsView.h"
#include "engine/Database.h"
#include "engine/recovery/RecoveryRun.h"
#include "wizard/qt/ResultsChart.h"
#include "wizard/qt/TableRowsModel.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <set>

#include <sqlite3.h>

using ostrell::Database;
using ostrell::qt::ResultRow;
using ostrell::qt::ResultsChart;
using ostrell::qt::ResultsView;
using ostrell::qt::TableRowsModel;
using ostrell::recovery::RunAccount;
using ostrell::recovery::TableAccount;

namespace {

bool RunSql(const QString& file, const char* sql)
{
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(file.toUtf8().constData(), &db) == SQLITE_OK
                    && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

QByteArray Digest(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// A run that lost 71 rows of orders, could not make table broken, lost a leaf of items, brought
// tags back whole from pages no tree reached, counted the lost rows of log from its leaf's cell
// count, and kept 5 rows aside.
RunAccount Account()
{
    RunAccount account;
    TableAccount orders;
    orders.name = "orders";
    orders.created = true;
    orders.copied = 2900;
    orders.addedFromPages = 29;
    orders.unreadableRows = 71;
    TableAccount items;  // a leaf lost: its rows are not counted
    items.name = "items";
    items.created = true;
    items.copied = 40;
    items.unreadablePages = 1;
    items.pagesOfUnknownRows = 1;
    TableAccount notes;
    notes.name = "notes";
    notes.created = true;
    notes.copied = 3;
    TableAccount broken;
    broken.name = "broken";
    TableAccount tags;  // its interior page lost, every row placed back
    tags.name = "tags";
    tags.created = true;
    tags.placedFromOrphans = 12;
    tags.unreadablePages = tags.pagesOfUnknownRows = tags.interiorPagesLost = 1;
    tags.pagesExplained = true;
    TableAccount log;  // a leaf whose cells could not be read: its rows are counted all the same
    log.name = "log";
    log.created = true;
    log.copied = 5;
    log.unreadableRows = log.unreadableEstimated = 17;
    log.unreadablePages = 1;
    account.tables = {orders, notes, broken, items, tags, log};
    account.lostAndFound = 5;
    account.lostAndFoundTable = "lost_and_found";
    return account;
}

}  // namespace

class ResultsViewTest : public QObject {
    Q_OBJECT

    QTemporaryDir mDir;
    QString output() const { return mDir.filePath(QStringLiteral("recovered.sqlite")); }
    std::function<std::unique_ptr<Database>()> Opener(const QString& path = QString()) const
    {
        return [file = (path.isEmpty() ? output() : path).toStdString()] {
            auto db = std::make_unique<Database>(file);
            return db->open(Database::OpenMode::Protected) ? std::move(db) : nullptr;
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        QVERIFY(RunSql(output(), "CREATE TABLE orders(id INTEGER PRIMARY KEY, item TEXT, amount REAL);"
                                 "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < 3000)"
                                 " INSERT INTO orders SELECT i, 'item ' || i, i * 0.5 FROM s WHERE i <= 2929;"
                                 "CREATE TABLE notes(k TEXT PRIMARY KEY, v) WITHOUT ROWID;"
                                 "INSERT INTO notes VALUES('alpha', NULL), ('Beta', X'0102'), ('gamma', 'a b');"
                                 "CREATE TABLE lost_and_found(source_page, cell, c0, c1);"
                                 "INSERT INTO lost_and_found VALUES(7,0,1,'x'),(7,1,2,'y'),(7,2,3,'z'),(8,0,4,'w'),"
                                 "(8,1,5,'v');"));
        ResultsView::setProgramProbe([](const QString&) { return true; });
    }

    void cleanupTestCase()
    {
        ResultsView::setProgramProbe({});
        ResultsView::setProgramOpener({});
    }

    void barsSayWhatCameBackAndWhatWasLost()
    {
        ResultsView view(Account(), Opener(), output());
        const std::vector<ResultRow>& rows = view.chart()->rows();
        QCOMPARE(rows.size(), 7u);
        const std::pair<const char*, const char*> words[] = {
            {"orders", "2,929 back, 71 lost"},
            {"notes", "3 back"},
            {"broken", "not created: nothing came back"},
            {"items", "40 back, the rows of 1 unreadable page lost"},
            {"tags", "12 back"},
            {"log", "5 back, 17 lost"},
            {"lost_and_found", "5 rows kept here, of no known table"},
        };
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].name, QString::fromLatin1(words[i].first));
            QCOMPARE(rows[i].summary(), QString::fromLatin1(words[i].second));
        }
        QVERIFY(view.findChild<QLabel*>(QStringLiteral("Overview"))
                    ->text()
                    .startsWith(QStringLiteral("2,989 rows came back into their 6 tables; 88 rows were lost, "
                                               "and so were the rows of 1 unreadable page. "
                                               "5 rows are kept in lost_and_found")));

        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage image = view.chart()->grab().toImage();
        const auto colourAt = [&](int row, double share) {
            const QRect bar = view.chart()->barRect(row);
            const QPoint at(bar.left() + 1 + int((bar.width() - 3) * share), bar.center().y());
            return image.pixelColor(at * image.devicePixelRatio());
        };
        // 2,929 of 3,000 back: the first 97 % green, the last red.
        QCOMPARE(colourAt(0, 0.5), ResultsChart::backColour());
        QCOMPARE(colourAt(0, 0.999), ResultsChart::lostColour());
        QCOMPARE(colourAt(1, 0.999), ResultsChart::backColour());
        QCOMPARE(colourAt(2, 0.5), ResultsChart::lostColour());
        // Rows lost on an unreadable page are not counted, yet the bar never reads as whole.
        QCOMPARE(colourAt(3, 0.5), ResultsChart::backColour());
        QCOMPARE(colourAt(3, 0.999), ResultsChart::lostColour());
        QCOMPARE(colourAt(4, 0.999), ResultsChart::backColour());
        QCOMPARE(colourAt(5, 0.999), ResultsChart::lostColour());
        QCOMPARE(colourAt(6, 0.5), ResultsChart::keptColour());
    }

    void rowsOfEveryTableAreShownReadOnly()
    {
        const QByteArray before = Digest(output());
        {
            ResultsView view(Account(), Opener(), output());
            QComboBox* tables = view.tableChooser();
            QCOMPARE(tables->count(), 3);
            QCOMPARE(tables->itemText(0), QStringLiteral("lost_and_found"));

            // A long table comes in batches as the view scrolls to them.
            QVERIFY(view.showTable(QStringLiteral("orders")));
            TableRowsModel* model = view.rowsModel();
            QCOMPARE(model->rowCount(), TableRowsModel::kBatch);
            QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("rowid"));
            QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("item"));
            QVERIFY(view.rowsLabel()->text().endsWith(QStringLiteral("so far; more as you scroll.")));
            while (model->canFetchMore({}))
                model->fetchMore({});
            QCOMPARE(model->rowCount(), 2929);
            QCOMPARE(model->data(model->index(2928, 0)).toString(), QStringLiteral("2929"));
            QCOMPARE(view.rowsLabel()->text(), QStringLiteral("2,929 rows."));
            QVERIFY(!(model->flags(model->index(0, 1)) & Qt::ItemIsEditable));

            // A table without row ids; NULL and blobs are told apart from text.
            QVERIFY(view.showTable(QStringLiteral("notes")));
            QCOMPARE(model->columnCount(), 2);
            QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("Beta"));  // by its key
            QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("BLOB, 2 bytes"));
            QCOMPARE(model->data(model->index(1, 1)).toString(), QStringLiteral("NULL"));
            QVERIFY(model->data(model->index(1, 1), Qt::FontRole).value<QFont>().italic());
            QVERIFY(!model->data(model->index(2, 1), Qt::FontRole).value<QFont>().italic());

            // The filter, in any letter case, over every column; the row id by its number ("1234":
            // row 1234, and the amounts 1234.0 and 1234.5; "item 292": 292 and 2920 to 2929).
            struct Case {
                const char* table;
                const char* filter;
                int rows;
            };
            const Case cases[] = {{"notes", "b", 2},     {"notes", "BETA", 1},       {"notes", "zzz", 0},
                                  {"orders", "1234", 3}, {"orders", "item 292", 11}, {"lost_and_found", "7", 3}};
            for (const Case& c : cases) {
                view.filterField()->setText(QString::fromLatin1(c.filter));
                QVERIFY(view.showTable(QString::fromLatin1(c.table)));
                QVERIFY2(model->error().isEmpty(), qPrintable(model->error()));
                QCOMPARE(model->rowCount(), c.rows);
            }
        }
        QCOMPARE(Digest(output()), before);
    }

    // Each value on one line of its cell, numbers on the right; each column as wide as what it
    // shows needs, a long value elided at a width of its own; the bars above whole.
    void rowsReadInColumnsSizedToThem()
    {
        const QString file = mDir.filePath(QStringLiteral("shapes.sqlite"));
        QVERIFY(RunSql(file, "CREATE TABLE t(n INTEGER, amount REAL, a_rather_long_column_name TEXT, memo TEXT);"
                             "INSERT INTO t VALUES(7, 2.5, 'x', 'first line' || char(13,10) || 'second' || char(9)"
                             " || 'tabbed');"
                             "INSERT INTO t VALUES(123456, -0.25, 'y', printf('%.300c', 'w'));"));
        ResultsView view(Account(), Opener(file), file);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.showTable(QStringLiteral("t")));
        TableRowsModel* model = view.rowsModel();
        const QString lineEnd(QChar(0x21B5));
        QCOMPARE(model->data(model->index(0, 4)).toString(),
                 QStringLiteral("first line") + lineEnd + QStringLiteral("second tabbed"));
        QCOMPARE(model->data(model->index(0, 4), Qt::ToolTipRole).toString(),
                 QStringLiteral("first line\r\nsecond\ttabbed"));
        struct Alignment {
            int column;
            Qt::Alignment horizontal;
        };
        for (const Alignment& a : {Alignment{0, Qt::AlignRight}, Alignment{1, Qt::AlignRight},
                                   Alignment{2, Qt::AlignRight}, Alignment{3, Qt::AlignLeft}}) {
            const auto alignment = model->data(model->index(1, a.column), Qt::TextAlignmentRole).value<Qt::Alignment>();
            QCOMPARE(alignment & Qt::AlignHorizontal_Mask, a.horizontal);
        }
        QCOMPARE(model->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("a_rather_long_column_name"));

        QTableView* rows = view.rowsView();
        const QFontMetrics metrics = rows->fontMetrics();
        const auto width = [rows](int column) { return rows->columnWidth(column); };
        // The header's name shows whole; a column of short values is narrower than one of long
        // ones, which stops at a width of its own well short of its value.
        QVERIFY(width(3) >= metrics.horizontalAdvance(QStringLiteral("a_rather_long_column_name")));
        QVERIFY(width(0) < width(3));
        QVERIFY2(width(4) < metrics.horizontalAdvance(QString(300, u'w')) / 2, qPrintable(QString::number(width(4))));
        QVERIFY(width(4) > width(1));
        QCOMPARE(rows->textElideMode(), Qt::ElideRight);

        // The bars show whole, as many as fit in a third of the window while the rows below keep
        // room for eight rows, five at most; a shorter window shows one bar.
        auto* area = view.findChild<QScrollArea*>(QStringLiteral("ChartArea"));
        QVERIFY(area);
        const int frame = 2 * area->frameWidth();
        const int rowHeight = rows->verticalHeader()->defaultSectionSize();
        std::set<int> seen;
        int fewest = 5;
        for (int height = 300; height <= view.chart()->heightFor(7) * 4 + 600; height += 10) {
            view.resize(view.width(), height);
            QCoreApplication::sendPostedEvents();
            int bars = 0;
            for (int k = 1; k <= 5; ++k)
                bars = area->maximumHeight() == view.chart()->heightFor(k) + frame ? k : bars;
            QVERIFY2(bars >= 1, qPrintable(QString::number(height)));
            QVERIFY(bars >= (seen.empty() ? 1 : *seen.rbegin()));  // a taller window never shows fewer
            seen.insert(bars);
            fewest = std::min(fewest, bars);
            if (bars > 1) {
                QVERIFY(area->maximumHeight() <= view.height() / 3);
                QVERIFY2(rows->viewport()->height() >= 8 * rowHeight, qPrintable(QString::number(height)));
            }
        }
        QCOMPARE(fewest, 1);
        QCOMPARE(*seen.rbegin(), 5);
        QVERIFY(seen.size() >= 4);
    }

    // A large font on a small screen (800 by 500 at 12 points): the rows still get a useful view,
    // twice the three rows such a window once showed.
    void shortWindowKeepsRoomForRows()
    {
        const QFont before = QApplication::font();
        QFont large = before;
        large.setPointSize(12);
        QApplication::setFont(large);
        {
            ResultsView view(Account(), Opener(), output());
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            view.resize(800, 470);
            QCoreApplication::sendPostedEvents();
            QVERIFY(view.showTable(QStringLiteral("orders")));
            const int rowHeight = view.rowsView()->verticalHeader()->defaultSectionSize();
            QVERIFY2(view.rowsView()->viewport()->height() >= 6 * rowHeight,
                     qPrintable(QString::number(view.rowsView()->viewport()->height() / rowHeight)));
            QVERIFY(view.chart()->parentWidget()->height() >= view.chart()->heightFor(1));
        }
        QApplication::setFont(before);
    }

    void openButtonFollowsTheDesktop()
    {
        for (const bool hasProgram : {true, false}) {
            ResultsView::setProgramProbe([hasProgram](const QString&) { return hasProgram; });
            QString opened;
            ResultsView::setProgramOpener([&opened](const QString& file) {
                opened = file;
                return true;
            });
            ResultsView view(Account(), Opener(), output());
            QCOMPARE(view.openButton()->isEnabled(), hasProgram);
            if (hasProgram) {
                view.openButton()->click();
                QCOMPARE(opened, output());
            }
        }
        ResultsView::setProgramProbe([](const QString&) { return true; });
    }

    void unreadableOutputIsSaid()
    {
        ResultsView view(
            Account(), [] { return std::unique_ptr<Database>(); }, output());
        QVERIFY(!view.tableChooser()->isEnabled());
        QCOMPARE(view.rowsLabel()->text(), QStringLiteral("The new database cannot be read here."));
        QCOMPARE(view.chart()->rows().size(), 7u);  // the account is shown all the same
    }
};

QTEST_MAIN(ResultsViewTest)
#include "ResultsViewTest.moc"
