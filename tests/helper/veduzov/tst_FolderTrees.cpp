/*
 * Checks how VeDuzovConverter turns service replies into folder trees, bookmark rows and the parts
 * of a saved link. The helpers build a reply in its nested form and flatten the converted nodes
 * back to one line of text, so a whole tree is compared at once. Live-folder conversion also
 * leaves a flat folder list and the main folder id in the shared VeDuzovModel, and deleted-folder
 * conversion leaves state that LoadDeletedBookmark() filters by. The model locator is therefore
 * reset before each test, and tests of that state must make their calls in order.
 */
#include "helper/veduzov/FolderNode.h"
#include "helper/veduzov/VeDuzovConverter.h"
#include "model/ModelLocator.h"
#include "model/VeDuzovModel.h"
#include "platform/amf/Record.h"

#include <QTest>
#include <cmath>

namespace {

// An omitted parent is an invalid QVariant and leaves the ParentFolderID column out altogether,
// which is how a top folder is written here. A parent of 0 is a valid QVariant and is stored, so
// the rows below can tell "no parent" from "parent 0".
QVariant folder(const QVariant& id, const QString& name, const QVariant& parent = {}) {
    Record row;
    row.set("SavedFolderID", id);
    row.set("FolderName", name);
    if (parent.isValid())
        row.set("ParentFolderID", parent);
    return QVariant::fromValue(row);
}

// Nests the rows three records deep: dataSet("Table1", rows) gives Tables, in it Table1, in it
// Rows.
QVariant dataSet(const QString& table, const QVariantList& rows) {
    Record t;
    t.set("Rows", rows);
    Record tables;
    tables.set(table, QVariant::fromValue(t));
    Record set;
    set.set("Tables", QVariant::fromValue(tables));
    return QVariant::fromValue(set);
}

// "name(child,child(grandchild))" for a list of nodes.
QString shape(const QVariantList& nodes) {
    // Recurses until a node has no children and has no guard of its own against loops, so the
    // tests with cycles and repeated ids count on the converter handing over finite trees. An
    // empty list gives an empty text.
    QStringList parts;
    for (const QVariant& value : nodes) {
        const Record node = Record::from(value);
        const QVariantList children = FolderNode::children(node);
        parts << node.value("name").toString() +
                     (children.isEmpty() ? QString() : "(" + shape(children) + ")");
    }
    return parts.join(',');
}

// value(0) yields an invalid QVariant for an empty list, where indexing with [0] would be out of
// range.
Record first(const QVariant& list) {
    return Record::from(list.toList().value(0));
}

// Asked for anew at each use, because init() resets the locator and a pointer kept across tests
// could belong to the earlier instance.
VeDuzovModel* state() {
    return ModelLocator::getInstance()->VEDUZOV();
}

} // namespace

class TestFolderTrees : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so a folder list
    // or main id left by one row can't satisfy the next.
    void init() { ModelLocator::resetInstance(); }

    // The last column is the main folder id expected after the conversion. liveTrees() presets it
    // to 99, an id that no row uses, so 99 here means that no main folder was found and the old id
    // was left alone.
    void liveTrees_data() {
        QTest::addColumn<QVariantList>("rows");
        QTest::addColumn<QString>("tree");
        QTest::addColumn<int>("mainId");
        // Folders 1 and 6 have no parent and become the two roots. W hangs under 1, Deep under W
        // and Rex under 6; the main id comes from the ordinary root, not from the patient links.
        QTest::newRow("main, patient links, nesting")
            << QVariantList{folder(1, "B"), folder(6, "Patient Links"), folder(2, "W", 1),
                            folder(7, "Rex", 6), folder(5, "Deep", 2)}
            << "B(W(Deep)),Patient Links(Rex)" << 1;
        // Only one ordinary top folder becomes a root. B and its child are in no tree, yet
        // liveTrees() still expects all three rows in the flat list.
        QTest::newRow("second top folder left out")
            << QVariantList{folder(1, "A"), folder(2, "B"), folder(3, "under B", 2)} << "A" << 1;
        // The capitals matter: if the name were matched by case, folder 6 would be taken as the
        // main folder and the id would become 6 instead of staying 99.
        QTest::newRow("only patient links keeps the old main id")
            << QVariantList{folder(6, "PATIENT LINKS"), folder(7, "Rex", 6)} << "PATIENT LINKS(Rex)"
            << 99;
        // The name alone doesn't make a patient root; the folder must also have no parent.
        QTest::newRow("patient links with a parent is an ordinary folder")
            << QVariantList{folder(1, "A"), folder(6, "patient links", 1)} << "A(patient links)"
            << 1;
        // A names parent 0, which is no row's id, so A is an orphan and B goes with it. No root is
        // left and the main id stays 99.
        QTest::newRow("parent 0 is a parent, not the top")
            << QVariantList{folder(1, "A", 0), folder(2, "B", 1)} << "" << 99;
        QTest::newRow("empty text names a parent")
            << QVariantList{folder(1, "A", ""), folder(2, "B")} << "B" << 2;
        // Ids are matched by value and not by type: B's parent "1" finds A, whose own id is text,
        // and C's parent 2.0 finds the number 2.
        QTest::newRow("ids as text match numbers")
            << QVariantList{folder("1", "A"), folder(2, "B", "1"), folder(3, "C", 2.0)} << "A(B(C))"
            << 1;
        // Self can be reached only from itself, and no row has id 42, so a walk down from A meets
        // neither of them.
        QTest::newRow("own parent and orphan in no tree")
            << QVariantList{folder(1, "A"), folder(2, "Self", 2), folder(3, "Orphan", 42)} << "A"
            << 1;
        // "A again" has id 1, the parent that B names, so following ids blindly would hang B under
        // it once more and never end. The walk has to stop at the repeated id while still showing
        // that row once.
        QTest::newRow("repeated id cannot loop")
            << QVariantList{folder(1, "A"), folder(2, "B", 1), folder(1, "A again", 2)}
            << "A(B(A again))" << 1;
        // B and C name each other as parent, so no path from A leads to either; D is the only
        // child found.
        QTest::newRow("cycle below the top")
            << QVariantList{folder(1, "A"), folder(2, "B", 3), folder(3, "C", 2), folder(4, "D", 1)}
            << "A(D)" << 1;
        QTest::newRow("same names kept in row order")
            << QVariantList{folder(1, "A"), folder(3, "x", 1), folder(2, "x", 1)} << "A(x,x)" << 1;
    }
    void liveTrees() {
        QFETCH(QVariantList, rows);
        QFETCH(QString, tree);
        QFETCH(int, mainId);
        state()->setMAINFOLDERID(99);
        const QVariant reply = dataSet("Table1", rows);
        const QVariant roots = VeDuzovConverter::LoadAllBookmarkFolder(reply);
        QCOMPARE(shape(roots.toList()), tree);
        QCOMPARE(state()->MAINFOLDERID(), mainId);
        // The flat list holds one entry for each reply row, including those that ended up in no
        // tree.
        QCOMPARE(state()->flatFolder().size(), rows.size());
        // The reply is left as it came, so converting it again gives the same trees.
        QCOMPARE(shape(VeDuzovConverter::LoadAllBookmarkFolder(reply).toList()), tree);
        // The size is unchanged after a second conversion, so the flat list is replaced and not
        // added to.
        QCOMPARE(state()->flatFolder().size(), rows.size());
    }

    // Looks at the marks put on the nodes, not at the shape. isMain has three states: set on the
    // main root, cleared on its subfolder and absent from the patient root. That is why the
    // patient root is asked both contains() and isCleared().
    void nodeKinds() {
        const QVariantList roots =
            VeDuzovConverter::LoadAllBookmarkFolder(
                dataSet("Table1", {folder(1, "Main"), folder(6, "Patient Links"),
                                   folder(2, "Sub", 1), folder(7, "Rex", 6)}))
                .toList();
        const Record main = Record::from(roots[0]);
        const Record patient = Record::from(roots[1]);
        const Record sub = first(main.value("children"));
        const Record rex = first(patient.value("children"));
        QCOMPARE(main.value("Type").toString(), QString("Folder"));
        QVERIFY(FolderNode::isSet(main, "isMain"));
        QCOMPARE(main.value("folderType").toString(), QString("Bookmark"));
        QCOMPARE(patient.value("Type").toString(), QString("PatientFolder"));
        QVERIFY(!patient.contains("isMain"));
        QVERIFY(!FolderNode::isCleared(patient, "isMain"));
        QCOMPARE(patient.value("TableName").toString(), QString("BookMarkFolder"));
        QVERIFY(FolderNode::isCleared(sub, "isMain"));
        QCOMPARE(sub.value("parentID").toInt(), 1);
        QCOMPARE(rex.value("Type").toString(), QString("PatientFolder"));
        // A leaf has no children field at all, as opposed to an empty list.
        QVERIFY(!sub.contains("children"));
        // Flat entries keep the order of the reply, so index 2 is Sub, the third row. They name
        // the parent parentFolderId, while the tree nodes use parentID.
        const Record flat = Record::from(state()->flatFolder().value(2));
        QCOMPARE(flat.value("id").toInt(), 2);
        QCOMPARE(flat.value("parentFolderId").toInt(), 1);
        QCOMPARE(flat.value("Type").toString(), QString("Folder"));
    }

    // No row carries the name "Deleted Folder": the conversion adds that root itself, even when
    // there is nothing to put in it.
    void deletedTrees_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariantList>("rows");
        QTest::addColumn<QString>("tree");
        QTest::newRow("none") << "Table1" << QVariantList{} << "Deleted Folder";
        // Folder 1 isn't in the reply, so A goes straight under the added root. B's parent 4 is
        // there, so B stays inside A.
        QTest::newRow("parent deleted too")
            << "Table1" << QVariantList{folder(4, "A", 1), folder(8, "B", 4)}
            << "Deleted Folder(A(B))";
        // The same B without folder 4 in the reply moves up to the root and isn't lost.
        QTest::newRow("only the child deleted")
            << "Table1" << QVariantList{folder(8, "B", 4)} << "Deleted Folder(B)";
        // Rows are taken from a table called Table1 or Documents; the next case shows that a table
        // with another name is passed over.
        QTest::newRow("Documents table")
            << "Documents" << QVariantList{folder(4, "A", 1)} << "Deleted Folder(A)";
        QTest::newRow("other table")
            << "Other" << QVariantList{folder(4, "A", 1)} << "Deleted Folder";
        // Folders 4 and 8 are each other's parent, so neither is missing a parent nor reachable
        // from the root, and both drop out. C's parent 1 isn't in the reply, which puts C under
        // the root.
        QTest::newRow("cycle") << "Table1"
                               << QVariantList{folder(4, "A", 8), folder(8, "B", 4),
                                               folder(9, "C", 1)}
                               << "Deleted Folder(C)";
    }
    void deletedTrees() {
        QFETCH(QString, table);
        QFETCH(QVariantList, rows);
        QFETCH(QString, tree);
        const QVariant reply = dataSet(table, rows);
        const QVariantList result = VeDuzovConverter::LoadAllDeletedBookmarkFolder(reply).toList();
        QCOMPARE(result.size(), 1);
        QCOMPARE(shape(result), tree);
        const Record root = Record::from(result[0]);
        QCOMPARE(root.value("id").toInt(), -1);
        QCOMPARE(root.value("Type").toString(), QString("DeletedFolder"));
        QVERIFY(FolderNode::isSet(root, "isMain"));
        // ParentDummyID must not turn up in the rows passed in. The same reply is converted again
        // below and has to give the same tree.
        for (const QVariant& row : rows)
            QVERIFY(!Record::from(row).contains("ParentDummyID"));
        QCOMPARE(shape(VeDuzovConverter::LoadAllDeletedBookmarkFolder(reply).toList()), tree);
    }

    // The rows go in as beta, Alpha, gamma and come out sorted by title, so the indexes shift:
    // rows[0] is b, rows[1] is a and rows[2] is c.
    void bookmarkRows() {
        Record a, b, c;
        a.set("URLName", "beta");
        a.set("SavedURL", "www.x.org");
        a.set("SavedURLID", 1);
        b.set("URLName", "Alpha");
        b.set("SavedURL", "http://y.org");
        b.set("BookMarkID", 7);
        c.set("URLName", "gamma");
        c.set("SavedURL", "http://z.org");
        // Present but null, whereas b has no SavedURLID at all. Both must fall back on BookMarkID,
        // giving 8 here and 7 for b.
        c.set("SavedURLID", QVariant());
        c.set("BookMarkID", 8);
        const QVariant reply = dataSet(
            "Result", {QVariant::fromValue(a), QVariant::fromValue(b), QVariant::fromValue(c)});
        const QVariantList rows = VeDuzovConverter::LoadBookmarkForFolder(reply).toList();
        QStringList titles;
        for (const QVariant& row : rows)
            titles << Record::from(row).value("FolderName").toString();
        QCOMPARE(titles, (QStringList{"Alpha", "beta", "gamma"}));
        QCOMPARE(Record::from(rows[0]).value("SavedURLID").toInt(), 7);
        QCOMPARE(Record::from(rows[2]).value("SavedURLID").toInt(), 8);
        QCOMPARE(Record::from(rows[1]).value("isFolder"), QVariant(false));
        // The row for "beta" has a plain address and no id columns, so it gets no isEmbedURL
        // field; links() below expects the field to be true for VeDuzov links.
        QVERIFY(!Record::from(rows[1]).contains("isEmbedURL"));
        QVERIFY(!a.contains("FolderName")); // the reply's rows stay as they came
    }

    // A nan in the number columns means that the part is missing or isn't a number, which is
    // different from an expected 0.
    void links_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QVariantMap>("columns");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("client");
        QTest::addColumn<double>("pet");
        QTest::addColumn<double>("hospital");
        const double nan = std::nan("");
        // The current form goes by position, split at %$: address, type, client, pet, hospital.
        QTest::newRow("current") << "http://a.org%$Client%$12%$0%$54" << QVariantMap{}
                                 << "http://a.org"
                                 << "Client" << 12.0 << 0.0 << 54.0;
        QTest::newRow("current, three parts")
            << "http://a.org%$Canine%$12" << QVariantMap{} << "http://a.org"
            << "Canine" << 12.0 << nan << nan;
        // The parts are the address, Feline, nothing, x and 54. The empty client part counts as 0,
        // while x can't be read as a number and gives nan.
        QTest::newRow("current, empty and bad parts")
            << "http://a.org%$Feline%$%$x%$54" << QVariantMap{} << "http://a.org"
            << "Feline" << 0.0 << nan << 54.0;
        // The legacy form names its parts, and the address follows the bar after URL=. This link
        // names no hospital, so that part is nan.
        QTest::newRow("legacy") << "ClientID=12%$PetID=34%$Type=Canine%$URL=|http://b.org"
                                << QVariantMap{} << "http://b.org"
                                << "Canine" << 12.0 << 34.0 << nan;
        QTest::newRow("legacy without address") << "ClientID=12%$PetID=34" << QVariantMap{} << ""
                                                << "" << 12.0 << 34.0 << nan;
        // ClientID= selects the legacy form only at the start of the text. Here it is the third
        // part of a current link, where "ClientID=5" isn't a number, so the client is nan while 1
        // and 2 are still read as pet and hospital.
        QTest::newRow("ClientID= later is current")
            << "http://c.org%$Client%$ClientID=5%$1%$2" << QVariantMap{} << "http://c.org"
            << "Client" << nan << 1.0 << 2.0;
        // The address itself carries no parts here. The ids come from the row's own columns and
        // Species becomes the data type.
        QTest::newRow("columns") << "http://d.org"
                                 << QVariantMap{{"HospitalId", 54},
                                                {"ClientId", 101},
                                                {"PetId", 201},
                                                {"Species", "Canine"}}
                                 << "http://d.org"
                                 << "Canine" << 101.0 << 201.0 << 54.0;
    }
    void links() {
        QFETCH(QString, link);
        QFETCH(QVariantMap, columns);
        QFETCH(QString, address);
        QFETCH(QString, type);
        QFETCH(double, client);
        QFETCH(double, pet);
        QFETCH(double, hospital);
        Record row = Record::fromMap(columns);
        row.set("URLName", "t");
        row.set("SavedURL", link);
        // Passes a bare list of rows, which LoadBookmarkForFolder() accepts as well as a data set.
        const Record out =
            first(VeDuzovConverter::LoadBookmarkForFolder(QVariantList{QVariant::fromValue(row)}));
        QCOMPARE(out.value("SavedURL").toString(), address);
        QCOMPARE(out.value("dataType").toString(), type);
        QCOMPARE(out.value("isVeDuzovLink"), QVariant(true));
        QCOMPARE(out.value("isEmbedURL"), QVariant(true));
        // NaN equals nothing, not even itself, so an expected nan has to be tested with isnan; a
        // plain comparison would fail each of those rows.
        const auto same = [](const QVariant& v, double expected) {
            const double got = FolderNode::idNumber(v);
            return std::isnan(expected) ? std::isnan(got) : got == expected;
        };
        QVERIFY2(same(out.value("clientId"), client), qPrintable(out.value("clientId").toString()));
        QVERIFY2(same(out.value("petId"), pet), qPrintable(out.value("petId").toString()));
        QVERIFY2(same(out.value("hospitalId"), hospital),
                 qPrintable(out.value("hospitalId").toString()));
    }

    // Bookmarks whose parent is a deleted folder are to be left out of the loose deleted
    // bookmarks. The folder id is the text "8" and the bookmark's parent the number 8, so the
    // match must go by value.
    void deletedBookmarksOutsideDeletedFolders() {
        Record inDeleted, inLive, unsorted;
        inDeleted.set("URLName", "in deleted");
        inDeleted.set("ParentFolderID", 8);
        inLive.set("URLName", "zeta");
        inLive.set("ParentFolderID", 1);
        unsorted.set("URLName", "Alpha");
        unsorted.set("ParentFolderID", "1");
        const QVariant bookmarks =
            dataSet("Table1", {QVariant::fromValue(inDeleted), QVariant::fromValue(inLive),
                               QVariant::fromValue(unsorted)});
        // Before any deleted-folder reply, every row is kept.
        QCOMPARE(VeDuzovConverter::LoadDeletedBookmark(bookmarks).toList().size(), 3);
        // The result is dropped because the call is made for its side effect: it makes folder 8
        // known as deleted, and the next LoadDeletedBookmark() filters by that. Swapping the two
        // calls would keep all three rows.
        VeDuzovConverter::LoadAllDeletedBookmarkFolder(dataSet("Table1", {folder("8", "Old", 4)}));
        const QVariantList kept = VeDuzovConverter::LoadDeletedBookmark(bookmarks).toList();
        QCOMPARE(kept.size(), 2);
        // zeta went in before Alpha, so this also checks that the kept rows are sorted.
        QCOMPARE(Record::from(kept[0]).value("URLName").toString(), QString("Alpha"));
        QCOMPARE(Record::from(kept[1]).value("isFolder"), QVariant(false));
    }

    // Desktop rows name their columns Oid and ParentId, and parent 0 marks the top here, unlike in
    // the live folders. The child is listed before its parent, so linking can't depend on row
    // order.
    void desktopTree() {
        Record root, child;
        root.set("Oid", 1);
        root.set("ParentId", 0);
        root.set("FolderName", "Desk");
        child.set("Oid", 2);
        child.set("ParentId", 1);
        child.set("FolderName", "Sub");
        const QVariantList result =
            VeDuzovConverter::LoadDesktopBookmarkFolder(
                QVariantList{QVariant::fromValue(child), QVariant::fromValue(root)})
                .toList();
        QCOMPARE(shape(result), QString("Desk(Sub)"));
        QCOMPARE(first(result).value("TableName").toString(), QString("BookMarkFolder"));
        QVERIFY(VeDuzovConverter::LoadDesktopBookmarkFolder(QVariantList{}).toList().isEmpty());
    }
};

// Runs on a QCoreApplication, so no display is needed and no widget may be created in these tests.
// The moc include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFolderTrees)
#include "tst_FolderTrees.moc"
