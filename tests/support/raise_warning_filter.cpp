// SPDX-License-Identifier: GPL-3.0-or-later
#include "raise_warning_filter.h"

#include <QString>

namespace {
// A message handler is a plain function, so the handler it passes messages on to has to be reachable from it.
QtMessageHandler forwardTo = nullptr;

void dropRaiseWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text != QLatin1String("This plugin does not support raise()"))
        forwardTo(type, context, text);
}
} // namespace

RaiseWarningFilter::RaiseWarningFilter() : m_previous(qInstallMessageHandler(dropRaiseWarning)) {
    forwardTo = m_previous;
}

RaiseWarningFilter::~RaiseWarningFilter() {
    qInstallMessageHandler(m_previous);
}
