/*
 * Feeds the files of each folder under fuzz/corpus to the fuzz function chosen by the folder's
 * name, one test row per file. The data method lists the folders and files when the test runs, so
 * a new input needs no change here, while a new folder needs a branch in corpusInputsHold.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "FuzzTargets.h"

// Every input the fuzzers keep (fuzz/corpus/<target>/: their seeds and what they found)
// runs through its target here too, so that the suite, and its sanitizer run, keep them.
class tst_FuzzCorpus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void corpusInputsHold_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        const QDir corpus(QStringLiteral(TELUMA_SOURCE_DIR "/fuzz/corpus"));
        const QStringList targets = corpus.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // An unreadable or mistaken path gives an empty list, which would leave nothing to test;
        // asking for one known folder turns that into a failure.
        QVERIFY(targets.contains(QStringLiteral("amf")));
        for (const QString& target : targets) {
            const QDir folder(corpus.filePath(target));
            for (const QString& name : folder.entryList(QDir::Files))
                QTest::newRow(qPrintable(target + QLatin1Char('/') + name))
                    << target << folder.filePath(name);
        }
    }

    void corpusInputsHold() {
        QFETCH(QString, target);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QString problem;
        // Each function answers with a description of what went wrong, and an empty string counts
        // as a pass.
        if (target == QLatin1String("amf"))
            problem = fuzz::amfDecoder(bytes);
        else if (target == QLatin1String("soap"))
            problem = fuzz::soapAnswer(bytes);
        else if (target == QLatin1String("wsdl"))
            problem = fuzz::wsdlDocument(bytes);
        else if (target == QLatin1String("html"))
            problem = fuzz::htmlText(bytes);
        else
            QFAIL(qPrintable(QStringLiteral("no target reads %1").arg(target)));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_GUILESS_MAIN(tst_FuzzCorpus)
#include "tst_FuzzCorpus.moc"
