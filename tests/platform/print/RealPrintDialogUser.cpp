/*
 * Acts as a test's user of a real QPrintDialog, driven by a 20 ms timer. On each tick it inspects
 * the active modal widget and records what a newly shown print dialog displays in shown. It then
 * applies the scripted Answer for that showing and queues a Return press from the event loop. The
 * n-th dialog gets the n-th answer, or a default Answer once the script runs out. Any other modal,
 * or the same dialog still open after its answer, is noted in unexpected and rejected.
 */
#include "RealPrintDialogUser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTest>

namespace printtest {

namespace {

// Qt's text, with or without its German translation loaded.
bool Says(const QAbstractButton* button, const char* german, const char* english) {
    // Qt marks shortcut letters with '&', so it is removed before comparing.
    const QString text = button->text().remove(QLatin1Char('&'));
    return text == QLatin1String(german) || text == QLatin1String(english);
}

QCheckBox* CheckBox(QWidget* dialog, const char* german, const char* english) {
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
        if (Says(box, german, english))
            return box;
    return nullptr;
}

} // namespace

// The timer fires only while an event loop runs, such as the dialog's own exec.
RealPrintDialogUser::RealPrintDialogUser(std::vector<Answer> answers) : answers_(std::move(answers)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Act(); });
    poll_.start(20);
}

void RealPrintDialogUser::Act() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return;
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
    // A dialog answered before yet still modal means the Return press did not close it.
    if (dialog == nullptr || dialog == answered_) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        unexpected.push_back(dialog != nullptr ? "print dialog still open after Enter"
                             : box != nullptr  ? box->text().toStdString()
                                               : modal->metaObject()->className());
        if (auto* other = qobject_cast<QDialog*>(modal))
            other->reject();
        return;
    }
    answered_ = dialog;
    // The first combo box is taken as the printer list, and its last entry as PDF.
    QComboBox* printers = dialog->findChildren<QComboBox*>().value(0);
    // The file box of "print to file" is Qt's only box that holds a path.
    QLineEdit* file = nullptr;
    for (QLineEdit* box : dialog->findChildren<QLineEdit*>())
        if (box->text().endsWith(QStringLiteral(".pdf")))
            file = box;
    // Clicking "Options >>" reveals the option widgets; the isVisibleTo checks below count only
    // what is then shown.
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (Says(button, "Einstellungen >>", "Options >>"))
            button->click();
    int spinBoxes = 0;
    QSpinBox* copies = nullptr;
    for (QSpinBox* box : dialog->findChildren<QSpinBox*>())
        if (box->isVisibleTo(dialog)) {
            ++spinBoxes;
            copies = box;
        }
    QCheckBox* collate = CheckBox(dialog, "Sortieren", "Collate");
    QCheckBox* reverse = CheckBox(dialog, "Umgekehrt", "Reverse");
    bool properties = false;
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        properties =
            properties || (button->isVisibleTo(dialog) && Says(button, "Eigenschaften", "Properties"));
    // The last printer entry counts as PDF, matching how answer.choose "PDF" selects it below.
    const bool pdfSelected = printers != nullptr && printers->currentIndex() == printers->count() - 1;
    shown.push_back({pdfSelected           ? QStringLiteral("PDF")
                     : printers != nullptr ? printers->currentText()
                                           : QString(),
                     file != nullptr ? file->text() : QString(), spinBoxes,
                     copies != nullptr ? copies->value() : 0, collate != nullptr && collate->isChecked(),
                     reverse != nullptr && reverse->isChecked(), properties});
    // shown already holds this dialog, so its answer is at index shown.size() - 1.
    const Answer answer = answers_.size() >= shown.size() ? answers_[shown.size() - 1] : Answer{};
    if (answer.choose && printers != nullptr)
        printers->setCurrentIndex(*answer.choose == "PDF" ? printers->count() - 1
                                                          : printers->findText(*answer.choose));
    if (answer.type && file != nullptr) {
        file->setFocus();
        file->selectAll();
        QTest::keyClicks(file, *answer.type);
    }
    // After the printer: choosing one sets the options to what the printer holds.
    if (answer.copies && copies != nullptr) {
        copies->setFocus();
        copies->selectAll();
        QTest::keyClicks(copies, QString::number(*answer.copies));
    }
    for (const auto& [box, wanted] : {std::pair{collate, answer.collate}, std::pair{reverse, answer.reverse}})
        if (wanted && box != nullptr && box->isChecked() != *wanted) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
        }
    // Pressed from the event loop: a question the key opens runs its own loop, in which this poll
    // must answer again.
    QPointer<QWidget> focus = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
    // The QPointer turns null if the widget is destroyed before the queued press runs, and the
    // press is then skipped.
    QTimer::singleShot(0, [focus] {
        if (focus)
            QTest::keyClick(focus, Qt::Key_Return);
    });
}

} // namespace printtest
