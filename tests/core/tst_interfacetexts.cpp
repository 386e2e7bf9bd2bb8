// Numbered interface texts: a bad id must warn and give nothing (never read past the table),
// the empty last row must stay silent, the English file must supply the reworded texts, and
// the texts the code joins to other text must keep their edge blanks in every language, and
// French must keep its punctuation from wrapping alone.
#include "MessageCapture.h"
#include "TestEnvironment.h"
#include "core/InterfaceTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTranslator>
#include <QVector>
#include <QXmlStreamReader>

class TestInterfaceTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initCoreResources(); }

    void bounds_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("warning");
        QTest::newRow("first row") << 0 << "New update is available. Would you like to install it now?"
                                   << QString();
        QTest::newRow("placeholder kept") << 56 << "Layer %1" << QString();
        QTest::newRow("last text") << 112 << "Untitled folder" << QString();
        QTest::newRow("empty row is silent") << 113 << QString() << QString();
        QTest::newRow("one past the table") << 114 << QString() << "Bad traduction index:  114";
        QTest::newRow("negative") << -1 << QString() << "Bad traduction index:  -1";
        QTest::newRow("large") << 0x7fffffff << QString() << "Bad traduction index:  2147483647";
    }
    void bounds()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(QString, warning);
        MessageCapture capture;
        const QString result = tr_(id);
        QCOMPARE(result, text);
        QCOMPARE(result.isNull(), text.isNull());
        QCOMPARE(capture.warnings(), warning.isNull() ? QStringList() : QStringList{warning});
        QVERIFY(capture.messages().size() == capture.warnings().size());
    }

    void everyLanguageFileIsCompiledIn()
    {
        for (const char *lang : {"de", "en", "es", "fr", "it", "nl", "zh_CN"}) {
            const QString path = QStringLiteral(":/Translations/Translations/linguist_%1.qm").arg(lang);
            QVERIFY2(QFile::exists(path), qPrintable(path));
        }
    }

    // Qt's own dialog texts come with the program for every language but English.
    void qtTextsCompiledIn()
    {
        for (const char *lang : {"de", "es", "fr", "it", "nl", "zh_CN"}) {
            QTranslator translator;
            QVERIFY2(translator.load(QStringLiteral(":/Translations/Translations/qt_%1").arg(lang)), lang);
            QVERIFY(!translator.isEmpty());
        }
    }

    void englishRewording_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("english");
        QTest::newRow("update offer") << 0 << "New update is available. Would you like to install it now?"
                                      << "A new update is available. Would you like to install it now?";
        QTest::newRow("misspelt source") << 14 << "Hight"
                                         << "High";
        QTest::newRow("default name") << 27 << "New sketch"
                                      << "Untitled";
        QTest::newRow("trailing blank kept") << 43 << "Loading layer "
                                             << "Loading layer ";
        QTest::newRow("leading blank kept") << 61 << " deleted files"
                                            << " deleted files";
        QTest::newRow("tray fragment, no leading blank") << 87 << " is connected"
                                                         << "is connected";
        QTest::newRow("same text, main window") << 57 << "Loading your file..."
                                                << "Loading your file...";
        QTest::newRow("same text, device") << 82 << "Loading your file..."
                                           << "Loading your file...";
        QTest::newRow("not reworded") << 56 << "Layer %1"
                                      << "Layer %1";
        QTest::newRow("typographic quote")
            << 93
            << QString::fromUtf8("Drag\u2019n drop your layers with your cursor into the list to change the "
                                 "order of appearance.")
            << "Drag and drop your layers to change the order of their appearance.";
    }
    void englishRewording()
    {
        QFETCH(int, id);
        QFETCH(QString, source);
        QFETCH(QString, english);
        QCOMPARE(tr_(id), source);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/Translations/Translations/linguist_en")));
        QCoreApplication::installTranslator(&translator);
        const QString shown = tr_(id);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, english);
    }

    // The English file words exactly forty-six rows differently; every other row shows its source.
    void englishFileRewordsFortySixRows()
    {
        QStringList sources;
        for (int id = 0; id <= 113; ++id)
            sources << tr_(id);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/Translations/Translations/linguist_en")));
        QCoreApplication::installTranslator(&translator);
        int reworded = 0;
        for (int id = 0; id <= 113; ++id) {
            const QString shown = tr_(id);
            QVERIFY2(!shown.isEmpty() || id == 113, qPrintable(QString::number(id)));
            if (shown != sources[id])
                ++reworded;
        }
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(reworded, 46);
    }

    // Texts the code joins to other text: a number ("Loading layer " + "1/3"), a count ("2/5" +
    // " deleted files"), the device name and a space ("MyKanvo" + ' ' + "is connected"), file
    // names ("corrupted files " + names), a folder and "/" or a suffix (the default names), the
    // filter pattern (" (*.lmtr)"). A blank dropped or doubled at a joined edge reads
    // "Loading layer1/3" or "MyKanvo  ist verbunden". The English file must have the blanks
    // the code needs, and every language the same ones.
    void joinedFragmentsKeepTheirEdgeBlanks_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("row"); // numbered text, -1 for a window's text
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("comment");
        QTest::addColumn<QString>("leading");
        QTest::addColumn<QString>("trailing");
        struct Fragment
        {
            const char *name;
            int row;
            const char *context;
            const char *source;
            const char *comment;
            const char *leading;
            const char *trailing;
        };
        const Fragment fragments[] = {
            {"43 loading layer", 43, nullptr, nullptr, nullptr, "", " "},
            {"54 drawing layer", 54, nullptr, nullptr, nullptr, "", " "},
            {"61 deleted files", 61, nullptr, nullptr, nullptr, " ", ""},
            {"62 imported files", 62, nullptr, nullptr, nullptr, " ", ""},
            {"87 is connected", 87, nullptr, nullptr, nullptr, "", ""},
            {"88 is disconnected", 88, nullptr, nullptr, nullptr, "", ""},
            {"27 default drawing name", 27, nullptr, nullptr, nullptr, "", ""},
            {"128 corrupted files", -1, "FileLoadingWindow", "corrupted files ", nullptr, "", " "},
            {"148 default GIF name", -1, "GIFCreatorWindow", "Untitled", nullptr, "", ""},
            {"219 default video name", -1, "MediaCreatorWindow", "Untitled", nullptr, "", ""},
            {"drawing file filter", -1, "MainWindow", "Lumetra Export Format",
             "Name of the drawing files in the open and save dialogs", "", ""},
        };
        for (const char *language : {"en", "de", "es", "fr", "it", "nl", "zh_CN"}) {
            for (const Fragment &f : fragments) {
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(f.name), QLatin1String(language))))
                    << QString::fromLatin1(language) << f.row << QByteArray(f.context) << QByteArray(f.source)
                    << QByteArray(f.comment) << QString::fromLatin1(f.leading) << QString::fromLatin1(f.trailing);
            }
        }
    }

    void joinedFragmentsKeepTheirEdgeBlanks()
    {
        QFETCH(QString, language);
        QFETCH(int, row);
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, comment);
        QFETCH(QString, leading);
        QFETCH(QString, trailing);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/Translations/Translations/linguist_") + language));
        QStringList texts;
        if (row >= 0) {
            QCoreApplication::installTranslator(&catalogue);
            texts << tr_(row);
            QCoreApplication::removeTranslator(&catalogue);
        } else {
            const char *disambiguation = comment.isEmpty() ? nullptr : comment.constData();
            texts << catalogue.translate(context.constData(), source.constData(), disambiguation);
            // A text that agrees with a count has a form per number: the plural keeps the
            // blanks too (a text without forms has none to give here).
            const QString plural = catalogue.translate(context.constData(), source.constData(), disambiguation, 2);
            if (!plural.isEmpty())
                texts << plural;
        }
        for (const QString &text : qAsConst(texts)) {
            QVERIFY2(!text.trimmed().isEmpty(), "no translation");
            int first = 0;
            while (text.at(first).isSpace())
                ++first;
            int last = text.size();
            while (text.at(last - 1).isSpace())
                --last;
            QCOMPARE(text.left(first), leading);
            QCOMPARE(text.mid(last), trailing);
        }
    }

    // French sets a no-break space before ":", ";", "!" and "?": an ordinary one lets the sign
    // wrap alone onto the next line ("Une mise à jour du Kanvo est disponible" / "!"). Every
    // message of the French file, as the program shows it.
    void frenchPunctuationHasNoBreakSpace()
    {
        QFile source(QStringLiteral(LUMETRA_TRANSLATIONS_DIR "/linguist_fr.ts"));
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/Translations/Translations/linguist_fr")));
        QXmlStreamReader xml(&source);
        QByteArray context, text, comment;
        bool numerus = false;
        int messages = 0;
        QStringList faults;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (xml.name() == QLatin1String("name"))
                    context = xml.readElementText().toUtf8();
                else if (xml.name() == QLatin1String("message")) {
                    numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                    text.clear();
                    comment.clear();
                } else if (xml.name() == QLatin1String("source"))
                    text = xml.readElementText().toUtf8();
                else if (xml.name() == QLatin1String("comment"))
                    comment = xml.readElementText().toUtf8();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                ++messages;
                for (int n : numerus ? QVector<int>{1, 2} : QVector<int>{-1}) {
                    const QString shown = catalogue.translate(context.constData(), text.constData(),
                                                              comment.isEmpty() ? nullptr : comment.constData(), n);
                    if (shown.isEmpty())
                        faults << QStringLiteral("no translation: ") + QString::fromUtf8(text);
                    for (int i = 0; i < shown.size(); ++i) {
                        if (!QStringLiteral(":;!?").contains(shown.at(i)) || shown.midRef(i, 3) == QLatin1String("://"))
                            continue;
                        if (i == 0 || (shown.at(i - 1) != QChar(0x00A0) && shown.at(i - 1) != QChar(0x202F)))
                            faults << shown;
                    }
                }
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(messages > 300);
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every language file carries every numbered text: none shows empty or falls back to the
    // English source (the misspelt source "Hight" is the row that shows it best).
    void everyLanguageTranslatesEveryText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("high");
        QTest::newRow("fr") << "fr" << QStringLiteral("Élevé");
        QTest::newRow("de") << "de" << QStringLiteral("Hoch");
        QTest::newRow("es") << "es" << QStringLiteral("Alta");
        QTest::newRow("it") << "it" << QStringLiteral("Alta");
        QTest::newRow("nl") << "nl" << QStringLiteral("Hoog");
        QTest::newRow("zh_CN") << "zh_CN" << QStringLiteral("高");
    }

    void everyLanguageTranslatesEveryText()
    {
        QFETCH(QString, language);
        QFETCH(QString, high);
        QStringList sources;
        for (int id = 0; id <= 112; ++id)
            sources << tr_(id);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/Translations/Translations/linguist_") + language));
        QCoreApplication::installTranslator(&translator);
        QStringList empty;
        int same = 0;
        for (int id = 0; id <= 112; ++id) {
            const QString shown = tr_(id);
            if (shown.isEmpty())
                empty << QString::number(id);
            if (shown == sources[id])
                ++same;
        }
        const QString shownHigh = tr_(14);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(empty.isEmpty(), qPrintable(empty.join(QLatin1Char(' '))));
        // Only words the language shares with English ("OK", "Marker", "Airbrush") stay as they are.
        QVERIFY2(same <= 4, qPrintable(QString::number(same)));
        QCOMPARE(shownHigh, high);
    }
};

LUMETRA_TEST_GUILESS_MAIN(TestInterfaceTexts)
#include "tst_interfacetexts.moc"
