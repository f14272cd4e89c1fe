#include <QtTest>
#include <memory>

#include "../platform/soap/AwaitToken.h"
#include "../standin/MemberSignIn.h"
#include "StandinFixtureTest.h"
#include "StandinPaths.h"
#include "bussiness/ServiceLocator.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "platform/net/NetworkAccess.h"
#include "platform/soap/WebService.h"
#include "vo/notes/VeDuzovNoteVo.h"

// The two SOAP wrappers of the member's bookmarks and notes against the stand-in services.
class BookmarkWebServicesTest : public StandinFixtureTest {
    Q_OBJECT

    ServiceLocator* services() { return ServiceLocator::getInstance(); }
    // The element texts of the last request to a service, in the order sent.
    QStringList lastArguments(const QString& path, const QString& operation) {
        // The search runs from the newest request backwards, since one path serves several
        // operations and the latest request may belong to another. With no match the list is
        // empty.
        const QList<StandinRequest> requests = fixture->server().requestsTo(path);
        for (qsizetype i = requests.size() - 1; i >= 0; --i) {
            QXmlStreamReader reader(requests[i].body);
            // readNextStartElement() returns false at an end element too, so atEnd() decides when
            // the document is finished. The loop can thus leave one branch and go on with the
            // next; a parse error also ends it.
            while (reader.readNextStartElement() || !reader.atEnd()) {
                if (!reader.isStartElement() || reader.name() != operation)
                    continue;
                QStringList texts;
                // readElementText() stops at the end of its element, so the next round finds the
                // following sibling, and the loop ends at the operation's own end tag. Each
                // argument has to be plain text, because a nested element is a reader error here.
                while (reader.readNextStartElement())
                    texts.append(reader.readElementText());
                return texts;
            }
        }
        return {};
    }

private Q_SLOTS:
    void init() {
        StandinFixtureTest::init();
        // The model is renewed before the settings are applied, so nothing set by an earlier test
        // carries over. The session is opened before the wrappers are first asked for.
        ModelLocator::resetInstance();
        ModelLocator::getInstance()->applyDeploymentSettings();
        QVERIFY(MemberSignIn::openSession(QStringLiteral("demo"), QStringLiteral("demo1234")));
        services()->veDuzovService->LoadWSDL();
        services()->veDuzovNotesWebService->LoadWSDL();
    }
    void cleanup() {
        // The services go first, while the model and the fixture still exist.
        ServiceLocator::clearInstance();
        ModelLocator::resetInstance();
        StandinFixtureTest::cleanup();
    }

    // Calls every operation that the two wrappers list by name, so an operation added to
    // operationNames() is covered without a change here. Operations other than those beginning
    // with SaveNote are invoked with an empty argument list.
    void everyOperationAnswers() {
        for (ServiceWrapperBase* wrapper :
             {static_cast<ServiceWrapperBase*>(services()->veDuzovService),
              static_cast<ServiceWrapperBase*>(services()->veDuzovNotesWebService)}) {
            for (const QString& method : wrapper->operationNames()) {
                // A note to save has every field its service requires (a call without a
                // required value is refused before it is sent); the rest take their defaults.
                QVariantList arguments;
                if (method.startsWith(QLatin1String("SaveNote"))) {
                    Record note;
                    note.set(QStringLiteral("noteId"), 0);
                    note.set(QStringLiteral("title"), QStringLiteral("Title"));
                    note.set(QStringLiteral("category"), QStringLiteral("VeDuzov"));
                    note.set(QStringLiteral("content"), QStringLiteral("Text"));
                    note.set(QStringLiteral("expiredDate"), QDateTime::currentDateTimeUtc());
                    note.set(QStringLiteral("encrypted"), false);
                    note.set(QStringLiteral("searchText"), QStringLiteral("Text"));
                    arguments.append(QVariant::fromValue(note));
                }
                const CallOutcome outcome = awaitToken(wrapper->invoke(method, arguments));
                // A call without an answer and a call answered by a fault are reported apart; the
                // second message carries the fault text.
                QVERIFY2(outcome.done, qPrintable(method));
                QVERIFY2(!outcome.faulted,
                         qPrintable(method + QLatin1String(": ") + outcome.fault.message()));
            }
        }
    }

    // A call through a wrapper whose description never loaded, or failed to, fetches it first:
    // the call waits for it, and faults when it cannot be had.
    void aCallFetchesAMissingDescription_data() {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("reachable") << true;
        QTest::newRow("unreachable") << false;
    }
    void aCallFetchesAMissingDescription() {
        QFETCH(bool, reachable);
        // The descriptions asked for at the start are in, so no fault below meets them.
        QVERIFY(QTest::qWaitFor([this] { return services()->veDuzovService->wsVeDuzov->isReady(); },
                                10000));
        // New services, and no description kept from the start: the call must fetch it.
        ServiceLocator::clearInstance();
        WebService::forgetDescriptions();
        // Fetched after clearInstance(), so the pointer belongs to the new locator and not to the
        // one just dropped.
        WebService* service = services()->veDuzovService->wsVeDuzov;
        // The precondition of the test: with a description present or on its way, the call below
        // would not have to start the fetch.
        QVERIFY(!service->isReady() && !service->isLoading());
        // The last call of the test has to succeed in both rows, so the injected fault must not
        // outlast the first call.
        if (!reachable)
            fixture->server().injectFault(StandinPaths::VeDuzovService + "*",
                                          StandinFault::httpStatus(500, 1));
        const CallOutcome outcome = awaitToken(services()->veDuzovService->LoadAllBookmarks(8));
        QVERIFY(outcome.done);
        QCOMPARE(outcome.faulted, !reachable);
        // The operation goes to the same service, so the text is checked to show that the
        // description was what failed, not the operation itself.
        if (!reachable)
            QVERIFY2(outcome.fault.message().contains("service description"),
                     qPrintable(outcome.fault.message()));
        // The next call asks for the description again.
        QVERIFY(!awaitToken(services()->veDuzovService->LoadAllBookmarks(8)).faulted);
    }

    void folderTreeArrivesAsADataSet() {
        const CallOutcome outcome = awaitToken(services()->veDuzovService->LoadAllBookmarks(8));
        QVERIFY(!outcome.faulted);
        // The data set arrives as nested records: the result holds Tables, that holds Table1, and
        // its Rows is the list of folders.
        const QVariant tables = Record::from(outcome.result).value(QStringLiteral("Tables"));
        const QVariantList rows = Record::from(Record::from(tables).value(QStringLiteral("Table1")))
                                      .value(QStringLiteral("Rows"))
                                      .toList();
        QCOMPARE(rows.size(), 8);
        QCOMPARE(Record::from(rows[1]).value(QStringLiteral("FolderName")).toString(),
                 QStringLiteral("Cardiology"));
        // A top-level folder has no parent at all.
        QVERIFY(Record::from(rows[0]).value(QStringLiteral("ParentFolderID")).toString().isEmpty());
    }

    void folderChangesShowOnTheNextLoad() {
        // Asks the server again on each use and maps folder id to name, so every check below sees
        // the state after the change before it. Ids are kept as text, hence "2" and not 2 in the
        // lookups.
        auto folders = [this] {
            const CallOutcome outcome = awaitToken(services()->veDuzovService->LoadAllBookmarks(8));
            const QVariant tables = Record::from(outcome.result).value(QStringLiteral("Tables"));
            QHash<QString, QString> names;
            for (const QVariant& row :
                 Record::from(Record::from(tables).value(QStringLiteral("Table1")))
                     .value(QStringLiteral("Rows"))
                     .toList())
                names.insert(Record::from(row).value(QStringLiteral("SavedFolderID")).toString(),
                             Record::from(row).value(QStringLiteral("FolderName")).toString());
            return names;
        };
        QVERIFY(!awaitToken(services()->veDuzovService->RenameFolder(8, 2, "Heart")).faulted);
        QCOMPARE(folders().value(QStringLiteral("2")), QStringLiteral("Heart"));
        QVERIFY(!awaitToken(services()->veDuzovService->DeleteFolder(8, 3)).faulted);
        QVERIFY(!folders().contains(QStringLiteral("3")));
        QVERIFY(!awaitToken(services()->veDuzovService->AddFolder(8, 2, "Valves")).faulted);
        // Looks up the id by the name. QHash::key() gives an empty string when no folder has that
        // name, so a missing folder fails here as well.
        QCOMPARE(folders().key(QStringLiteral("Valves")), QStringLiteral("11"));
    }

    // Five values go in and six come out: the address is sent only up to its first "%$", the parts
    // behind it are dropped, and "true" appears ahead of the final 0.
    void bookmarkEditSendsSixValues() {
        QVERIFY(!awaitToken(services()->veDuzovService->EditBookMark(
                                8, "3202", "Rex",
                                "http://guides.example.com/cbc%$Canine%$101%$201%$54", 0))
                     .faulted);
        QCOMPARE(lastArguments(StandinPaths::VeDuzovService, QStringLiteral("EditBookMark")),
                 (QStringList{"8", "3202", "Rex", "http://guides.example.com/cbc", "true", "0"}));
    }

    void noteSavedToItsCategory() {
        VeDuzovNoteVo note;
        note.title = QStringLiteral("Heartworm");
        note.content = QStringLiteral("<p>Test yearly.</p>");
        const CallOutcome outcome =
            awaitToken(services()->veDuzovNotesWebService->SaveNoteToCategory(note));
        QVERIFY(!outcome.faulted);
        // The answer is text divided by "|", and section 1 is the second piece: "a|3402|b" would
        // give "3402". An answer without a "|" gives an empty string and fails.
        QCOMPARE(outcome.result.toString().section(QLatin1Char('|'), 1, 1), QStringLiteral("3402"));
        const QStringList sent =
            lastArguments(StandinPaths::NotesService, QStringLiteral("SaveNoteToCategory"));
        // The single note object is spread over seven elements. The test sets only title and
        // content, so the -1 and the category checked below are values the caller never supplied.
        QCOMPARE(sent.size(), 7);
        QCOMPARE(sent.value(0), QStringLiteral("-1"));
        QCOMPARE(sent.value(2), QStringLiteral("VeDuzov"));
    }
};

// The moc output is included after this line because the Q_OBJECT class is declared in a source
// file and not in a header.
QTEST_MAIN(BookmarkWebServicesTest)
#include "tst_bookmarkwebservices.moc"
