// SPDX-License-Identifier: GPL-3.0-or-later
// Why the JSON reader refused a text, as a short Slovak phrase for the user.
#include "platform/json_reason.h"

QString jsonParseReason(QJsonParseError::ParseError error) {
    // No default: -Werror=switch names a reason that a newer Qt adds.
    switch (error) {
    case QJsonParseError::NoError:
        return QStringLiteral("bez chyby");
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("neukončený objekt");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("za názvom chýba dvojbodka");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral("neukončené pole");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("medzi hodnotami chýba čiarka");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("neplatná hodnota");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("text sa končí uprostred čísla");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("neplatné číslo");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("neplatný znak za spätnou lomkou");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("neplatné kódovanie UTF-8");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("neukončený reťazec");
    case QJsonParseError::MissingObject:
        return QStringLiteral("za čiarkou chýba objekt");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("príliš hlboké vnorenie");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("príliš veľký dokument");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("nadbytočné znaky na konci");
    }
    return QStringLiteral("neznáma chyba");
}
