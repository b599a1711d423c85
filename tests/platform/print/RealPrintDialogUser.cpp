#include "RealPrintDialogUser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTest>

namespace printtest {

RealPrintDialogUser::RealPrintDialogUser(std::vector<Answer> answers) : answers_(std::move(answers)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Act(); });
    poll_.start(20);
}

void RealPrintDialogUser::Act() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return;
    auto* dialog = qobject_cast<QPrintDialog*>(modal);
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
    QComboBox* printers = dialog->findChildren<QComboBox*>().value(0);
    // The file box of "print to file" is Qt's only box that holds a path.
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
    const bool pdfSelected = printers != nullptr && printers->currentIndex() == printers->count() - 1;
    shown.push_back({pdfSelected           ? QStringLiteral("PDF")
                     : printers != nullptr ? printers->currentText()
                                           : QString(),
                     file != nullptr ? file->text() : QString(), spinBoxes});
    const Answer answer = answers_.size() >= shown.size() ? answers_[shown.size() - 1] : Answer{};
    if (answer.choose && printers != nullptr)
        printers->setCurrentIndex(*answer.choose == "PDF" ? printers->count() - 1
                                                          : printers->findText(*answer.choose));
    if (answer.type && file != nullptr) {
        file->setFocus();
        file->selectAll();
        QTest::keyClicks(file, *answer.type);
    }
    // Pressed from the event loop: a question the key opens runs its own loop, in which this poll
    // must answer again.
    QPointer<QWidget> focus = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
    QTimer::singleShot(0, [focus] {
        if (focus)
            QTest::keyClick(focus, Qt::Key_Return);
    });
}

} // namespace printtest
