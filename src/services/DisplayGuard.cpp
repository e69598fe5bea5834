// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
#include "DisplayGuard.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

// Owns a copy of the category, because the context's pointer need not outlive the handler call.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Shared through a function because a message handler is a plain function pointer and cannot reach
// the guard object.
QList<HeldMessage> &heldMessages()
{
    static QList<HeldMessage> messages;
    return messages;
}

QByteArray environment(const char *name)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QByteArrayLiteral("unset") : value;
}

// A fatal message must not return from here, or Qt would go on to abort.
void holdOrFail(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages().append({type, context.category, text});
        return;
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::fprintf(stderr,
                 "Drawmere cannot start: no display could be opened "
                 "(Qt platform %s, DISPLAY %s, WAYLAND_DISPLAY %s).\n",
                 platform.isEmpty() ? "default" : platform.constData(),
                 environment("DISPLAY").constData(), environment("WAYLAND_DISPLAY").constData());
    // Ends without running destructors or exit handlers, so the held messages are dropped.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

DisplayGuard::DisplayGuard() : mPrevious(qInstallMessageHandler(holdOrFail)) {}

DisplayGuard::~DisplayGuard()
{
    // Restored before the replay, so that a message logged meanwhile is not appended to the list
    // being walked.
    qInstallMessageHandler(mPrevious);
    for (const HeldMessage &message : std::as_const(heldMessages())) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        mPrevious(message.type, context, message.text);
    }
    heldMessages().clear();
}
