// SPDX-License-Identifier: GPL-3.0-or-later
// Why the JSON reader refused a text, as a short Slovak phrase for the user.
#include "platform/json_reason.h"

#include <QCoreApplication>

// Turns a parse error code into a fixed phrase through one switch. Each phrase is looked up under
// the "JsonReason" context at the time of the call, so it follows the translators installed then.
// The phrases start in lower case and have no full stop, which lets them stand after the colon in
// fileNotOpenedText.
QString jsonParseReason(QJsonParseError::ParseError error) {
    // No default: -Werror=switch names a reason that a newer Qt adds.
    switch (error) {
    // Success has a phrase too, so callers must test the code and not whether the text is empty.
    case QJsonParseError::NoError:
        return QCoreApplication::translate("JsonReason", "bez chyby");
    case QJsonParseError::UnterminatedObject:
        return QCoreApplication::translate("JsonReason", "neukončený objekt");
    // For example {"a" 1}.
    case QJsonParseError::MissingNameSeparator:
        return QCoreApplication::translate("JsonReason", "za názvom chýba dvojbodka");
    case QJsonParseError::UnterminatedArray:
        return QCoreApplication::translate("JsonReason", "neukončené pole");
    case QJsonParseError::MissingValueSeparator:
        return QCoreApplication::translate("JsonReason", "medzi hodnotami chýba čiarka");
    case QJsonParseError::IllegalValue:
        return QCoreApplication::translate("JsonReason", "neplatná hodnota");
    // For example [12 with nothing after it.
    case QJsonParseError::TerminationByNumber:
        return QCoreApplication::translate("JsonReason", "text sa končí uprostred čísla");
    case QJsonParseError::IllegalNumber:
        return QCoreApplication::translate("JsonReason", "neplatné číslo");
    case QJsonParseError::IllegalEscapeSequence:
        return QCoreApplication::translate("JsonReason", "neplatný znak za spätnou lomkou");
    case QJsonParseError::IllegalUTF8String:
        return QCoreApplication::translate("JsonReason", "neplatné kódovanie UTF-8");
    case QJsonParseError::UnterminatedString:
        return QCoreApplication::translate("JsonReason", "neukončený reťazec");
    // For example {"a":1,} where the comma promises another member.
    case QJsonParseError::MissingObject:
        return QCoreApplication::translate("JsonReason", "za čiarkou chýba objekt");
    case QJsonParseError::DeepNesting:
        return QCoreApplication::translate("JsonReason", "príliš hlboké vnorenie");
    case QJsonParseError::DocumentTooLarge:
        return QCoreApplication::translate("JsonReason", "príliš veľký dokument");
    case QJsonParseError::GarbageAtEnd:
        return QCoreApplication::translate("JsonReason", "nadbytočné znaky na konci");
    }
    // Reached by a value that matches no case, such as one cast from an integer; without it the
    // function would end without returning a value.
    return QCoreApplication::translate("JsonReason", "neznáma chyba");
}
