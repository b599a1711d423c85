// The print dialog and the printer canvas against a real CUPS daemon of the test's own: two raw
// queues, "Buero" the default one, each writing to /dev/null; jobs are counted from the daemon.
#include "ForgetPrintChoice.h"
#include "PdfTools.h"
#include "RealPrintDialogUser.h"
#include "platform/forms/Automation.h"
#include "platform/print/LastPrintChoice.h"
#include "platform/print/PrintThroughDialog.h"
#include "platform/print/WPrintDialog.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cups/cups.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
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

    // The jobs of the queue in the given state ("completed", "all"), counted once the daemon has
    // nothing left to do: a marker job, sent to a queue of its own after every job to be counted,
    // has been taken and no job is pending or printing, so a job on its way is counted, not missed.
    static int Jobs(const QString& queue, const QString& state) {
        const QString marker = QStringLiteral("Zaehlmarke");
        Admin({"-p", marker, "-E", "-v", "file:/dev/null"});
        QProcess lp;
        lp.start(QStringLiteral("lp"), {"-d", marker});
        lp.write("Marke\n");
        lp.closeWriteChannel();
        EXPECT_TRUE(lp.waitForFinished(60000) && lp.exitCode() == 0) << "the marker job was not taken";
        pdftools::Result pending;
        for (int i = 0; i < 400; ++i) {
            pending = Tool("lpstat", {"-o"});
            if (pending.exitCode == 0 && pending.output.empty())
                break;
            QThread::msleep(50);
        }
        EXPECT_EQ(pending.output, "") << "jobs left pending";
        Tool("lpadmin", {"-x", marker});
        const pdftools::Result result = Tool("lpstat", {"-W", state, "-o", queue});
        return static_cast<int>(std::count(result.output.begin(), result.output.end(), '\n'));
    }
    static int CompletedJobs(const QString& queue) { return Jobs(queue, "completed"); }

  private:
    QTemporaryDir root_{QStringLiteral("/tmp/cupsd-XXXXXX")};
    QString socket_;
    QProcess daemon_;
};

using printtest::Answer;
using printtest::RealPrintDialogUser;
using printtest::Shown;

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
        printtest::ForgetPrintChoice();
        PrivateCupsd::Admin({"-p", "Buero", "-E", "-v", "file:/dev/null"});
        PrivateCupsd::Admin({"-p", "Keller", "-E", "-v", "file:/dev/null"});
        PrivateCupsd::Admin({"-d", "Buero"});
    }
    void TearDown() override {
        printtest::ForgetPrintChoice();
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
    RealPrintDialogUser user({{"PDF", InPrintouts("runde1.pdf")}, {}, {"Keller", {}}, {}});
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
    EXPECT_EQ(PrivateCupsd::CompletedJobs("Keller"), 2);
    EXPECT_EQ(PrivateCupsd::CompletedJobs("Buero"), 0);
    EXPECT_TRUE(script.shownMessages.empty());
}

// A file chosen after a printer: the next dialog proposes a file again, and Enter writes it.
TEST_F(RealCups, AFileChosenAfterAPrinterIsProposedNextAndEnterWritesIt) {
    WPrintDialog dialog;
    RealPrintDialogUser user({{"Keller", {}}, {"PDF", {}}, {}});
    EXPECT_TRUE(Print(dialog, "Endergebnis", ""));
    EXPECT_TRUE(Print(dialog, "Zwischenergebnis", "1. Runde"));
    EXPECT_TRUE(Print(dialog, "Zwischenergebnis", "2. Runde"));

    EXPECT_EQ(user.unexpected, std::vector<std::string>{});
    std::vector<std::string> selected;
    for (const Shown& shown : user.shown)
        selected.push_back(shown.selected.toStdString());
    EXPECT_EQ(selected, (std::vector<std::string>{"Buero", "Keller", "PDF"}));
    ASSERT_EQ(user.shown.size(), 3u);
    EXPECT_EQ(user.shown[2].file.toStdString(), InHome("Cup Zwischenergebnis 2. Runde.pdf").toStdString());
    EXPECT_TRUE(script.shownMessages.empty());
    EXPECT_EQ(PrivateCupsd::CompletedJobs("Keller"), 1);
    EXPECT_EQ(PrivateCupsd::CompletedJobs("Buero"), 0);
    EXPECT_FALSE(QFile::exists(InHome("Cup Endergebnis.pdf")));
    for (const char* round : {"1. Runde", "2. Runde"}) {
        const std::vector<std::string> pages =
            PdfPages(InHome(QStringLiteral("Cup Zwischenergebnis %1.pdf").arg(round)));
        ASSERT_EQ(pages.size(), 2u) << round;
        EXPECT_THAT(pages[1], testing::HasSubstr("Zwischenergebnis Seite 2")) << round;
    }
}

TEST_F(RealCups, TheDefaultPrinterTakesTheFirstReportByEnter) {
    WPrintDialog dialog;
    RealPrintDialogUser user({Answer{}});
    EXPECT_TRUE(Print(dialog, "Wertungskarten", ""));
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].selected.toStdString(), "Buero");
    EXPECT_EQ(user.unexpected, std::vector<std::string>{});
    EXPECT_EQ(PrivateCupsd::CompletedJobs("Buero"), 1);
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
        const int before = PrivateCupsd::CompletedJobs("Keller");
        if (!c.afterDialog)
            c.before();
        WPrintDialog dialog;
        RealPrintDialogUser user({Answer{}});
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
            EXPECT_EQ(PrivateCupsd::Jobs("Keller", "all"), before);
        }
    }
    EXPECT_EQ(PrivateCupsd::CompletedJobs("Buero"), 0);
}

// A report of `pages` pages through the real dialog, "Bericht Seite N" on page N, with texts in
// other fonts, a narrowed one and a line, all placed by the page's number.
bool PrintPages(ScriptedAutomation& script, WPrintDialog& dialog, int pages) {
    script.printAnswers = {PrintTarget::RealDialog()};
    const platform::ReportDrawing report = [pages](WCanvas& canvas) {
        if (!canvas.StartDocument(WString("Bericht")))
            return false;
        for (int page = 1; page <= pages; ++page) {
            canvas.StartPage();
            canvas.SetFont(platform::ParseFontDescription("10.Arial"));
            canvas.SetTextAlignment(WCanvas::AlignLeft);
            canvas.DrawText(300 + 100 * page, 300 * page, WString("Bericht Seite " + std::to_string(page)));
            canvas.SetFont(platform::ParseFontDescription("60.Arial.Bold"));
            canvas.SetTextAlignment(WCanvas::AlignCentre);
            canvas.DrawText(2480, 2000 + 400 * page, WString("Mitte " + std::to_string(page)));
            canvas.SetTextAlignment(WCanvas::AlignLeft);
            canvas.DrawTextBefore(600, 4000, WString("Schmal Schmal Schmal Schmal " + std::to_string(page)),
                                  1500 + 100 * page);
            canvas.SetPen(WPen(WColor(0, 0, 0), 10));
            canvas.DrawLine(100, 5000 + 100 * page, 4600, 5000 + 100 * page);
            canvas.EndPage();
        }
        canvas.EndDocument();
        return true;
    };
    return platform::PrintThroughDialog(dialog, report);
}

// The numbers of the pages in their order, "Bericht Seite 2" on the first of "213".
std::string PageNumbers(const std::vector<std::string>& pages) {
    std::string numbers;
    for (const std::string& page : pages) {
        const std::size_t at = page.find("Bericht Seite ");
        numbers += at == std::string::npos ? '?' : page[at + 14];
    }
    return numbers;
}

// A word and where it stands, to the hundredth of a point.
std::string Placed(const pdftools::Word& w) {
    char place[128];
    std::snprintf(place, sizeof place, " %.2f %.2f %.2f %.2f", w.xMin, w.yMin, w.xMax, w.yMax);
    return w.text + place;
}

// Every dialog opens with one copy, collated as Qt proposes, the first page first, and without the
// printer properties that the reports would not follow.
void ExpectFreshOptions(const Shown& shown) {
    EXPECT_EQ(shown.copies, 1);
    EXPECT_EQ(shown.collate, QPrinter().collateCopies());
    EXPECT_FALSE(shown.reverse);
    EXPECT_FALSE(shown.properties);
}

// A job as the print system holds it: its attributes as text by name, and the text of each page
// of its document.
struct HeldJob {
    std::map<std::string, std::string> attributes;
    std::vector<std::string> pages;
};

// The ids of the queue's jobs, oldest first, asked of the daemon.
std::vector<int> JobIds(const std::string& queue) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(jobs[i].id);
    cupsFreeJobs(count, jobs);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A job of the queue as the daemon holds it, asked over IPP; its document is kept in the folder.
std::optional<HeldJob> Job(const std::string& queue, int id, const QString& folder) {
    const std::string printer = "ipp://localhost/printers/" + queue;
    auto request = [&](ipp_op_t operation) {
        ipp_t* ipp = ippNewRequest(operation);
        ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer.c_str());
        ippAddInteger(ipp, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
        ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        return ipp;
    };
    HeldJob job;
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request(IPP_OP_GET_JOB_ATTRIBUTES), "/");
    if (response == nullptr)
        return std::nullopt;
    for (ipp_attribute_t* a = ippFirstAttribute(response); a != nullptr; a = ippNextAttribute(response)) {
        char value[1024];
        if (ippGetName(a) != nullptr && ippGetGroupTag(a) == IPP_TAG_JOB) {
            ippAttributeString(a, value, sizeof value);
            job.attributes[ippGetName(a)] = value;
        }
    }
    ippDelete(response);
    const QString file = QDir(folder).filePath(QStringLiteral("auftrag-%1.pdf").arg(id));
    QFile document(file);
    if (!document.open(QIODevice::WriteOnly))
        return std::nullopt;
    ipp_t* fetch = request(IPP_OP_CUPS_GET_DOCUMENT);
    ippAddInteger(fetch, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "document-number", 1);
    ippDelete(cupsDoIORequest(CUPS_HTTP_DEFAULT, fetch, "/", -1, document.handle()));
    document.close();
    job.pages = pdftools::PageTexts(file.toStdString());
    return job;
}

// What each dialog showed and what the printer got for each job: the copies once, from the print
// system, and the pages in the order asked; a dialog left alone prints one copy, first page first.
TEST_F(RealCups, AQueueGetsTheCopiesOnceAndThePagesInTheOrderAsked) {
    struct Case {
        Answer answer;
        // The job's copies and collation as the print system holds them ("" for none), and the
        // pages of its document by number.
        const char* copies;
        const char* collate;
        const char* pages;
    };
    Answer threeReversed{"Keller", {}, 3, false, true};
    Answer twoCollated{"Keller", {}, 2, true, false};
    const Case cases[] = {
        {threeReversed, "3", "", "321"},
        {twoCollated, "2", "true", "123"},
        {Answer{}, "", "", "123"},
    };
    std::vector<Answer> answers;
    for (const Case& c : cases)
        answers.push_back(c.answer);
    WPrintDialog window;
    RealPrintDialogUser user(answers);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        const std::vector<int> before = JobIds("Keller");
        EXPECT_TRUE(PrintPages(script, window, 3));
        // One job, whatever the copies.
        std::vector<int> added = JobIds("Keller");
        added.erase(added.begin(), added.begin() + static_cast<std::ptrdiff_t>(before.size()));
        ASSERT_EQ(added.size(), 1u);
        const std::optional<HeldJob> job = Job("Keller", added[0], printouts_);
        ASSERT_TRUE(job.has_value());
        const auto attribute = [&](const char* name) {
            const auto it = job->attributes.find(name);
            return it == job->attributes.end() ? std::string() : it->second;
        };
        EXPECT_EQ(attribute("copies"), c.copies);
        EXPECT_EQ(attribute("Collate"), c.collate);
        // The page order is the document's: the queue is not asked to turn it again.
        EXPECT_EQ(attribute("outputorder"), "");
        EXPECT_EQ(PageNumbers(job->pages), c.pages);
    }
    ASSERT_EQ(user.shown.size(), std::size(cases));
    for (std::size_t i = 0; i < user.shown.size(); ++i) {
        // The default printer until the cellar's was chosen.
        EXPECT_EQ(user.shown[i].selected.toStdString(), i == 0 ? "Buero" : "Keller");
        ExpectFreshOptions(user.shown[i]);
    }
    EXPECT_EQ(user.unexpected, std::vector<std::string>{});
    EXPECT_TRUE(script.shownMessages.empty());
}

// A PDF file gets the copies, their collation and the page order the dialog asked for, the program
// making them; each page is drawn where the same page of one plain copy is. The dialogs are of one
// window, each opening afresh whatever the one before it was told.
TEST_F(RealCups, APdfFileGetsTheCopiesTheirCollationAndThePageOrderAsked) {
    struct Case {
        int copies;
        bool collate;
        bool reverse;
        const char* pages;
    };
    const Case cases[] = {
        {1, true, false, "123"},        {1, false, false, "123"},     {1, true, true, "321"},
        {1, false, true, "321"},        {2, true, false, "123123"},   {2, false, false, "112233"},
        {2, true, true, "321321"},      {2, false, true, "332211"},   {3, true, false, "123123123"},
        {3, false, false, "111222333"}, {3, true, true, "321321321"}, {3, false, true, "333222111"},
    };
    const QString plain = InPrintouts("einfach.pdf");
    std::vector<Answer> answers;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        answers.push_back(
            {"PDF", InPrintouts(QStringLiteral("fall%1.pdf").arg(i)), c.copies, c.collate, c.reverse});
    }
    answers.push_back({"PDF", plain});
    WPrintDialog window;
    RealPrintDialogUser user(answers);
    for (std::size_t i = 0; i < answers.size(); ++i)
        EXPECT_TRUE(PrintPages(script, window, 3)) << i;
    ASSERT_EQ(user.shown.size(), answers.size());
    for (const Shown& shown : user.shown)
        ExpectFreshOptions(shown);
    EXPECT_EQ(user.unexpected, std::vector<std::string>{});
    EXPECT_TRUE(script.shownMessages.empty());

    // The dialog left alone: one copy, first page first.
    EXPECT_EQ(PageNumbers(PdfPages(plain)), "123");
    const std::vector<pdftools::Word> original = pdftools::Words(plain.toStdString());
    ASSERT_FALSE(original.empty());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message()
                     << c.copies << " copies, collate " << c.collate << ", reverse " << c.reverse);
        const std::string file = InPrintouts(QStringLiteral("fall%1.pdf").arg(i)).toStdString();
        const std::vector<std::string> pages = pdftools::PageTexts(file);
        EXPECT_EQ(PageNumbers(pages), c.pages);
        if (PageNumbers(pages) != c.pages)
            continue;
        // Every word of a page where the plain copy has it.
        const std::vector<pdftools::Word> words = pdftools::Words(file);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            const int from = c.pages[page] - '0';
            std::vector<std::string> got, expected;
            for (const pdftools::Word& w : words)
                if (w.page == static_cast<int>(page) + 1)
                    got.push_back(Placed(w));
            for (const pdftools::Word& w : original)
                if (w.page == from)
                    expected.push_back(Placed(w));
            EXPECT_EQ(got, expected) << "page " << page + 1;
        }
    }
}

} // namespace
