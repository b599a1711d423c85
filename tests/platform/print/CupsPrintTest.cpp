// The print dialog and the printer canvas against a real CUPS daemon of the test's own: two raw
// queues, "Buero" the default one, each writing to /dev/null; jobs are counted from the daemon.
#include "PdfTools.h"
#include "platform/forms/Automation.h"
#include "platform/print/LastPrintChoice.h"
#include "platform/print/PrintThroughDialog.h"
#include "platform/print/WPrintDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::MessageAnswer;
using platform::MessageIcon;
using platform::PrintTarget;
using platform::ScriptedAutomation;

void WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text.toUtf8());
}

// A cupsd on a socket in its own folder, the one print server of this process (CUPS_SERVER).
class PrivateCupsd {
  public:
    void Start() {
        ASSERT_TRUE(root_.isValid());
        // The daemon hands jobs to its own user, which must reach its folders.
        QFile::setPermissions(root_.path(), QFile::permissions(root_.path()) | QFileDevice::ExeOther |
                                                QFileDevice::ReadOther | QFileDevice::ExeGroup |
                                                QFileDevice::ReadGroup);
        const QString dir = root_.path();
        for (const char* sub : {"spool", "cache", "state", "tmp", "log"})
            ASSERT_TRUE(QDir(dir).mkpath(sub));
        socket_ = dir + "/cups.sock";
        WriteFile(dir + "/cupsd.conf", "LogLevel warn\nListen " + socket_ +
                                           "\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                           "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                           "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n"
                                           "</Policy>\n");
        WriteFile(dir + "/cups-files.conf",
                  "ServerRoot " + dir + "\nStateDir " + dir + "/state\nCacheDir " + dir +
                      "/cache\nRequestRoot " + dir + "/spool\nTempDir " + dir + "/tmp\nErrorLog " + dir +
                      "/log/error_log\nAccessLog " + dir + "/log/access_log\nPageLog " + dir +
                      "/log/page_log\nDataDir /usr/share/cups\nServerBin /usr/lib/cups\n"
                      "DocumentRoot /usr/share/cups/doc-root\nPrintcap /dev/null\n");
        qputenv("CUPS_SERVER", socket_.toUtf8());
        daemon_.setProcessChannelMode(QProcess::MergedChannels);
        daemon_.start(QStringLiteral("cupsd"),
                      {"-f", "-c", dir + "/cupsd.conf", "-s", dir + "/cups-files.conf"});
        ASSERT_TRUE(daemon_.waitForStarted(5000)) << "cupsd (cups-daemon) does not start";
        for (int i = 0; i < 100 && Tool("lpstat", {"-r"}).exitCode != 0; ++i)
            QThread::msleep(50);
        ASSERT_EQ(Tool("lpstat", {"-r"}).exitCode, 0) << daemon_.readAll().toStdString();
    }

    void Stop() {
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }

    static pdftools::Result Tool(const QString& program, const QStringList& arguments) {
        return pdftools::Run(program, arguments);
    }
    static void Admin(const QStringList& arguments) {
        const pdftools::Result result = Tool("lpadmin", arguments);
        ASSERT_EQ(result.exitCode, 0) << result.output;
    }

    // The jobs of the queue in the given state ("completed", "all"), waited for until there are at
    // least `expected` (a job is done a moment after it was handed over).
    static int Jobs(const QString& queue, const QString& state, int expected) {
        int count = 0;
        for (int i = 0; i < 100; ++i) {
            const pdftools::Result result = Tool("lpstat", {"-W", state, "-o", queue});
            count = static_cast<int>(std::count(result.output.begin(), result.output.end(), '\n'));
            if (count >= expected)
                break;
            QThread::msleep(50);
        }
        return count;
    }
    static int CompletedJobs(const QString& queue, int expected) {
        return Jobs(queue, "completed", expected);
    }

  private:
    QTemporaryDir root_{QStringLiteral("/tmp/cupsd-XXXXXX")};
    QString socket_;
    QProcess daemon_;
};

// What one real print dialog showed, and how the user answered it.
struct Answer {
    std::optional<QString> choose; // a printer by name, "PDF" for the file item; nothing: as proposed
    std::optional<QString> type;   // a file typed over the proposal
};
struct Shown {
    QString selected; // the selected printer, "PDF" for the file item
    QString file;     // the file box
    int spinBoxes;    // spin boxes on the expanded options: the copies' only, unless a range is offered
};

// Answers the real print dialogs as a user at the keyboard: notes what each one proposes, opens
// its options, chooses and types as told, and presses Enter. Any other modal window is noted and
// closed.
class RealDialogUser {
  public:
    explicit RealDialogUser(std::vector<Answer> answers) : answers_(std::move(answers)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Act(); });
        poll_.start(20);
    }

    std::vector<Shown> shown;
    std::vector<std::string> unexpected;

  private:
    void Act() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (dialog == nullptr || dialog == answered_) {
            unexpected.push_back(dialog != nullptr ? "print dialog still open after Enter"
                                                   : modal->metaObject()->className());
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
            return;
        }
        answered_ = dialog;
        QComboBox* printers = dialog->findChildren<QComboBox*>().value(0);
        QLineEdit* file = nullptr;
        for (QLineEdit* box : dialog->findChildren<QLineEdit*>())
            if (box->text().endsWith(QStringLiteral(".pdf")))
                file = box;
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->text().contains(QStringLiteral("Option")))
                button->click();
        int spinBoxes = 0;
        for (QSpinBox* box : dialog->findChildren<QSpinBox*>())
            spinBoxes += box->isVisibleTo(dialog) ? 1 : 0;
        auto selected = [printers] {
            return printers->currentIndex() == printers->count() - 1 ? QStringLiteral("PDF")
                                                                     : printers->currentText();
        };
        shown.push_back({selected(), file != nullptr ? file->text() : QString(), spinBoxes});
        const Answer answer = answers_.size() >= shown.size() ? answers_[shown.size() - 1] : Answer{};
        if (answer.choose)
            printers->setCurrentIndex(*answer.choose == "PDF" ? printers->count() - 1
                                                              : printers->findText(*answer.choose));
        if (answer.type && file != nullptr) {
            file->setFocus();
            file->selectAll();
            QTest::keyClicks(file, *answer.type);
        }
        QPointer<QWidget> focus = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
        QTimer::singleShot(0, [focus] {
            if (focus)
                QTest::keyClick(focus, Qt::Key_Return);
        });
    }

    std::vector<Answer> answers_;
    QPointer<QPrintDialog> answered_;
    QTimer poll_;
};

class RealCups : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        cupsd_ = new PrivateCupsd;
        cupsd_->Start();
    }
    static void TearDownTestSuite() {
        cupsd_->Stop();
        delete cupsd_;
        cupsd_ = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(pdftools::Available()) << "poppler-utils are not installed";
        ASSERT_TRUE(dir_.isValid());
        home_ = dir_.filePath("Heim");
        printouts_ = dir_.filePath("Ausdrucke");
        ASSERT_TRUE(QDir().mkpath(home_));
        ASSERT_TRUE(QDir().mkpath(printouts_));
        savedHome_ = qgetenv("HOME");
        qputenv("HOME", home_.toUtf8());
        platform::LastPrintChoice::Forget();
        PrivateCupsd::Admin({"-p", "Buero", "-E", "-v", "file:/dev/null"});
        PrivateCupsd::Admin({"-p", "Keller", "-E", "-v", "file:/dev/null"});
        PrivateCupsd::Admin({"-d", "Buero"});
    }
    void TearDown() override {
        platform::LastPrintChoice::Forget();
        qputenv("HOME", savedHome_);
        PrivateCupsd::Tool("lpadmin", {"-x", "Buero"});
        PrivateCupsd::Tool("lpadmin", {"-x", "Keller"});
    }

    // A report of two pages, "<document> Seite N" on each; `beforeStart` runs once the dialog is
    // closed, before the document starts.
    bool Print(WPrintDialog& dialog, const std::string& document, const std::string& part,
               const std::function<void()>& beforeStart = {}) {
        script.printAnswers = {PrintTarget::RealDialog()};
        const platform::ReportDrawing report = [&](WCanvas& canvas) {
            if (beforeStart && canvas.PageNumber() == 0 && dynamic_cast<WPrinterCanvas*>(&canvas) != nullptr)
                beforeStart();
            if (!canvas.StartDocument(WString(document)))
                return false;
            for (int page = 1; page <= 2; ++page) {
                if (page > 1) {
                    canvas.EndPage();
                    canvas.StartPage();
                } else {
                    canvas.StartPage();
                }
                canvas.DrawText(300, 300, WString(document + " Seite " + std::to_string(page)));
            }
            return true;
        };
        return platform::PrintThroughDialog(dialog, report, {WString("Cup"), WString(part)});
    }

    QString InHome(const QString& name) const { return QDir(home_).filePath(name); }
    QString InPrintouts(const QString& name) const { return QDir(printouts_).filePath(name); }

    std::vector<std::string> PdfPages(const QString& file) const {
        return pdftools::PageTexts(file.toStdString());
    }

    ScriptedAutomation script;
    QString home_, printouts_;

  private:
    static PrivateCupsd* cupsd_;
    QTemporaryDir dir_;
    QByteArray savedHome_;
};

PrivateCupsd* RealCups::cupsd_ = nullptr;

// A day in two windows: round 1 to a file of the user's, round 2 from the other window into that
// folder by Enter, the final result on the cellar's printer, round 3 by Enter on it again.
TEST_F(RealCups, EveryWindowsDialogProposesTheChoiceMadeLastAndEnterPrintsThere) {
    WPrintDialog mainWindow, resultEntry;
    RealDialogUser user({{"PDF", InPrintouts("runde1.pdf")}, {}, {"Keller", {}}, {}});
    EXPECT_TRUE(Print(mainWindow, "Zwischenergebnis", "1. Runde"));
    EXPECT_TRUE(Print(resultEntry, "Zwischenergebnis", "2. Runde"));
    EXPECT_TRUE(Print(mainWindow, "Endergebnis", ""));
    EXPECT_TRUE(Print(resultEntry, "Zwischenergebnis", "3. Runde"));

    ASSERT_EQ(user.shown.size(), 4u);
    EXPECT_EQ(user.unexpected, std::vector<std::string>{});
    const Shown expected[] = {
        // Nothing chosen yet: the default printer, the file box ready in the home folder.
        {"Buero", InHome("Cup Zwischenergebnis 1. Runde.pdf"), 1},
        {"PDF", InPrintouts("Cup Zwischenergebnis 2. Runde.pdf"), 1},
        {"PDF", InPrintouts("Cup Endergebnis.pdf"), 1},
        // A printer chosen last: it stays selected, the file box ready in the last file's folder.
        {"Keller", InPrintouts("Cup Zwischenergebnis 3. Runde.pdf"), 1},
    };
    for (std::size_t i = 0; i < user.shown.size(); ++i) {
        EXPECT_EQ(user.shown[i].selected.toStdString(), expected[i].selected.toStdString())
            << "dialog " << i + 1;
        EXPECT_EQ(user.shown[i].file.toStdString(), expected[i].file.toStdString()) << "dialog " << i + 1;
        EXPECT_EQ(user.shown[i].spinBoxes, expected[i].spinBoxes) << "dialog " << i + 1 << ": a page range";
    }
    // Each file holds both pages of its report.
    const std::pair<QString, std::string> files[] = {
        {InPrintouts("runde1.pdf"), "Zwischenergebnis"},
        {InPrintouts("Cup Zwischenergebnis 2. Runde.pdf"), "Zwischenergebnis"}};
    for (const auto& [file, document] : files) {
        const std::vector<std::string> pages = PdfPages(file);
        ASSERT_EQ(pages.size(), 2u) << file.toStdString();
        EXPECT_THAT(pages[1], testing::HasSubstr(document + " Seite 2"));
    }
    EXPECT_FALSE(QFile::exists(InPrintouts("Cup Endergebnis.pdf")));
    EXPECT_FALSE(QFile::exists(InPrintouts("Cup Zwischenergebnis 3. Runde.pdf")));
    EXPECT_EQ(PrivateCupsd::CompletedJobs("Keller", 2), 2);
    EXPECT_EQ(PrivateCupsd::CompletedJobs("Buero", 0), 0);
    EXPECT_TRUE(script.shownMessages.empty());
}

TEST_F(RealCups, TheDefaultPrinterTakesTheFirstReportByEnter) {
    WPrintDialog dialog;
    RealDialogUser user({Answer{}});
    EXPECT_TRUE(Print(dialog, "Wertungskarten", ""));
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].selected.toStdString(), "Buero");
    EXPECT_EQ(user.unexpected, std::vector<std::string>{});
    EXPECT_EQ(PrivateCupsd::CompletedJobs("Buero", 1), 1);
    EXPECT_TRUE(script.shownMessages.empty());
}

// A queue that refuses jobs, and one removed between the dialog and the job: the user is told and
// the report does not count as printed.
TEST_F(RealCups, AJobThePrintSystemDoesNotTakeIsToldAndNotPrinted) {
    struct Case {
        const char* name;
        std::function<void()> before; // while the dialog is open / after it
        bool afterDialog;
    };
    const Case cases[] = {
        {"refusing", [] { PrivateCupsd::Tool("cupsreject", {"Keller"}); }, false},
        {"removed",
         [] {
             PrivateCupsd::Tool("lpadmin", {"-x", "Keller"});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::LastPrintChoice::RememberPrinter("Keller");
        PrivateCupsd::Admin({"-p", "Keller", "-E", "-v", "file:/dev/null"});
        const int before = PrivateCupsd::CompletedJobs("Keller", 0);
        if (!c.afterDialog)
            c.before();
        WPrintDialog dialog;
        RealDialogUser user({Answer{}});
        script.messageAnswers = {MessageAnswer::Ok};
        EXPECT_FALSE(Print(dialog, "Endergebnis", "", c.afterDialog ? c.before : std::function<void()>{}));
        ASSERT_EQ(user.shown.size(), 1u);
        EXPECT_EQ(user.shown[0].selected.toStdString(), "Keller");
        EXPECT_EQ(user.unexpected, std::vector<std::string>{});
        ASSERT_EQ(script.shownMessages.size(), 1u);
        EXPECT_EQ(script.shownMessages[0].caption.Std(), "Drucken");
        EXPECT_EQ(script.shownMessages[0].text.Std(), "Der Drucker hat den Auftrag nicht angenommen.");
        EXPECT_EQ(script.shownMessages[0].icon, MessageIcon::Exclamation);
        script.shownMessages.clear();
        // A refused job is refused when it is handed over: the queue holds none.
        if (!c.afterDialog) {
            EXPECT_EQ(PrivateCupsd::Jobs("Keller", "all", 0), before);
        }
    }
    EXPECT_EQ(PrivateCupsd::CompletedJobs("Buero", 0), 0);
}

} // namespace
