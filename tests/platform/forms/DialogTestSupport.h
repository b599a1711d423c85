#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace dialogtest {

// The program's application object; made once if the test program has none yet.
QApplication* EnsureApplication();

// Runs `act` on the modal dialog of type T that opens while `run` executes; `act` should close it.
// A file dialog may still be loading its folder and ignore the first accept, so `act` is repeated
// every 200 ms while the dialog stays open; after ten seconds it is rejected, so that a fault
// fails the test instead of hanging it. True when a dialog was seen and `act` closed it.
template <typename T> bool WhileModal(const std::function<void()>& run, const std::function<void(T*)>& act) {
    bool seen = false;
    bool forced = false;
    QPointer<T> dialog;
    QElapsedTimer sinceShown, sinceAct;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!seen) {
            T* shown = qobject_cast<T*>(QApplication::activeModalWidget());
            if (shown == nullptr || !shown->isVisible())
                return;
            seen = true;
            dialog = shown;
            sinceShown.start();
            sinceAct.start();
            act(shown);
            return;
        }
        if (!dialog || !dialog->isVisible())
            return;
        if (sinceShown.elapsed() > 10000) {
            forced = true;
            static_cast<QDialog*>(dialog.data())->done(QDialog::Rejected);
        } else if (sinceAct.elapsed() > 200) {
            sinceAct.start();
            act(dialog.data());
        }
    });
    poll.start(10);
    run();
    poll.stop();
    return seen && !forced;
}

} // namespace dialogtest
