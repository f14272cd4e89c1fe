/*
 * Builds folder trees and flat folder lists from the server's rows. Each tree starts from a chosen
 * root row, marks it as placed and lets `FolderNode::hangRows` hang the rest by parent id, with a
 * small function that makes the node for a row. `buildTreeFromResult` also writes the main
 * folder's id and whether one was found to the session's bookmark state, which
 * `VeDuzovCall::restore` reads later. The desktop pair works in two steps: the flat list of the
 * first is the input of the second.
 */
#include "helper/veduzov/TreeFactory.h"

#include "helper/veduzov/FolderNode.h"
#include "model/ModelLocator.h"
#include "model/VeDuzovModel.h"

#include <QList>
#include <functional>

namespace {

// Kept in lower case, because the folder name is lowered before it is compared with this.
const QString kPatientLinks = QStringLiteral("patient links");

QString nameOf(const Record& row) {
    return row.value(QStringLiteral("FolderName")).toString();
}

bool isPatientLinks(const Record& row) {
    return nameOf(row).toLower() == kPatientLinks;
}

// Hangs the rows below `node` by their parent folder, each as `makeNode` makes it.
void hangChildren(Record& node, const QList<Record>& rows, QList<bool>& placed,
                  const std::function<Record(const Record&)>& makeNode) {
    // The lambdas hold references to `rows` and `makeNode`; that holds because `hangRows` calls
    // them only while it runs and keeps neither.
    FolderNode::hangRows(
        node, QStringLiteral("id"), placed,
        [&rows](int i) { return rows[i].value(QStringLiteral("ParentFolderID")); },
        [&rows, &makeNode](int i) { return makeNode(rows[i]); });
}

// The fields that the four node kinds below have in common. The id goes through `idValue`, so that
// "12" and 12 both become the integer 12.
Record folderNode(const Record& row, const QString& type) {
    Record node;
    node.set(QStringLiteral("id"), FolderNode::idValue(row.value(QStringLiteral("SavedFolderID"))));
    node.set(QStringLiteral("name"), nameOf(row));
    node.set(QStringLiteral("Type"), type);
    return node;
}

Record mainRoot(const Record& row) {
    Record node = folderNode(row, FolderNode::FOLDER);
    node.set(QStringLiteral("isMain"), true);
    node.set(QStringLiteral("isFolder"), true);
    // A root keeps its parent under parentFolderId, while the folders below it use parentID.
    node.set(QStringLiteral("parentFolderId"), row.value(QStringLiteral("ParentFolderID")));
    node.set(QStringLiteral("folderType"), QStringLiteral("Bookmark"));
    return node;
}

Record mainFolder(const Record& row) {
    Record node = folderNode(row, FolderNode::FOLDER);
    node.set(QStringLiteral("isMain"), false);
    node.set(QStringLiteral("isFolder"), true);
    node.set(QStringLiteral("parentID"), row.value(QStringLiteral("ParentFolderID")));
    node.set(QStringLiteral("folderType"), QStringLiteral("Bookmark"));
    return node;
}

// The patient-links root has neither isMain nor isFolder: its row cannot be swiped.
Record patientRoot(const Record& row) {
    Record node = folderNode(row, FolderNode::PATIENT_FOLDER);
    node.set(QStringLiteral("parentFolderId"), row.value(QStringLiteral("ParentFolderID")));
    node.set(QStringLiteral("TableName"), QStringLiteral("BookMarkFolder"));
    return node;
}

Record patientFolder(const Record& row) {
    Record node = folderNode(row, FolderNode::PATIENT_FOLDER);
    node.set(QStringLiteral("isMain"), false);
    node.set(QStringLiteral("isFolder"), true);
    node.set(QStringLiteral("parentID"), row.value(QStringLiteral("ParentFolderID")));
    node.set(QStringLiteral("TableName"), QStringLiteral("BookMarkFolder"));
    return node;
}

} // namespace

// Lists each row as an entry, including the patient links folder and rows that find no place in
// the tree; all get the type of a plain folder.
QVariantList TreeFactory::buildComboArrayFolder(const QVariantList& rows) {
    QVariantList flat;
    for (const Record& row : FolderNode::records(rows)) {
        Record entry;
        entry.set(QStringLiteral("id"),
                  FolderNode::idValue(row.value(QStringLiteral("SavedFolderID"))));
        entry.set(QStringLiteral("name"), nameOf(row));
        entry.set(QStringLiteral("parentFolderId"), row.value(QStringLiteral("ParentFolderID")));
        entry.set(QStringLiteral("folderType"), QStringLiteral("Bookmark"));
        entry.set(QStringLiteral("Type"), FolderNode::FOLDER);
        flat << QVariant::fromValue(entry);
    }
    return flat;
}

// Picks one root for the main folder and one for the patient links, in that order, and hangs the
// remaining rows below them. Either root may be missing, so the list holds zero, one or two trees.
QVariantList TreeFactory::buildTreeFromResult(const QVariantList& rows) {
    const QList<Record> records = FolderNode::records(rows);
    QList<bool> placed(records.size(), false);
    QVariantList roots;
    // Finds the first unplaced row without a parent that is, or is not, the patient links folder,
    // and returns its index or -1. A ParentFolderID of 0 counts as a parent here, since only a
    // null or absent value means none.
    const auto topLevel = [&](bool patientLinks) {
        for (int i = 0; i < records.size(); ++i) {
            if (placed[i] || !FolderNode::isNoParent(records[i].value("ParentFolderID")) ||
                isPatientLinks(records[i]) != patientLinks)
                continue;
            return i;
        }
        return -1;
    };
    const int main = topLevel(false);
    bool mainFound = false;
    if (main >= 0) {
        // The root is marked by hand because `hangRows` marks only the rows it hangs below the
        // node it is given.
        placed[main] = true;
        Record root = mainRoot(records[main]);
        const double id = FolderNode::idNumber(root.value(QStringLiteral("id")));
        mainFound = id == id; // a main folder without a readable id leaves the old one
        if (mainFound)
            ModelLocator::getInstance()->VEDUZOV()->setMAINFOLDERID(int(id));
        hangChildren(root, records, placed, mainFolder);
        roots << QVariant::fromValue(root);
    }
    // Written on each build, also when no main folder turned up, so that a true from an earlier
    // tree does not outlast it. MAINFOLDERID keeps its old value in that case and must be read
    // only together with this flag.
    ModelLocator::getInstance()->VEDUZOV()->setMainFolderFound(mainFound);
    const int patient = topLevel(true);
    if (patient >= 0) {
        placed[patient] = true;
        Record root = patientRoot(records[patient]);
        // Uses the same marks as the main tree, so a folder already hung there is not hung a
        // second time.
        hangChildren(root, records, placed, patientFolder);
        roots << QVariant::fromValue(root);
    }
    return roots;
}

QVariantList TreeFactory::buildComboArrayDesktopFolder(const QVariantList& rows) {
    QVariantList flat;
    for (const Record& row : FolderNode::records(rows)) {
        // Works on a copy, so that the fields set and removed below do not touch the caller's row.
        Record entry = row.shallowCopy();
        entry.set(QStringLiteral("TableName"), QStringLiteral("BookMarkFolder"));
        entry.set(QStringLiteral("name"), nameOf(row));
        // Children left on a row would be kept by `appendChild`, which adds to the existing list,
        // and would mix with those of the new tree.
        entry.remove(QStringLiteral("children"));
        flat << QVariant::fromValue(entry);
    }
    return flat;
}

// Returns the tree of the first row whose ParentId is 0, given as a number or as text. A missing
// ParentId is NaN, not 0, so unlike in `buildTreeFromResult` it does not make a root.
QVariantList TreeFactory::buildDesktopTreeFromResult(const QVariantList& flat) {
    const QList<Record> records = FolderNode::records(flat);
    QList<bool> placed(records.size(), false);
    for (int i = 0; i < records.size(); ++i) {
        if (FolderNode::idNumber(records[i].value(QStringLiteral("ParentId"))) != 0)
            continue;
        placed[i] = true;
        Record root = records[i];
        // The nodes are the flat rows themselves rather than newly made records, so each keeps all
        // its fields. Oid takes the place of id when parents are matched.
        FolderNode::hangRows(
            root, QStringLiteral("Oid"), placed,
            [&records](int row) { return records[row].value(QStringLiteral("ParentId")); },
            [&records](int row) { return records[row]; });
        return {QVariant::fromValue(root)};
    }
    return {};
}
