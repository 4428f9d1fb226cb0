// SPDX-License-Identifier: GPL-3.0-or-later
// Random changes of a JSON document, for the tests of what a file's reader refuses or accepts.
#pragma once

#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <random>

class Mutator {
  public:
    explicit Mutator(uint64_t seed) : m_random(seed) {}

    // One to three changes: a value removed, of another type, another number, text or array; half of them in
    // the solid, the newest part of the file. `how` says what was done where, for a failure's message.
    QJsonObject mutate(QJsonObject root, QString* how);

  private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    // The new value, or nothing to remove it.
    std::optional<QJsonValue> changed(const QJsonValue& value, QString* what);
    std::optional<QJsonValue> anotherType(QString* what);
    QJsonValue number(double x, QString* what);
    QJsonValue array(QJsonArray a, QString* what);
    QJsonValue object(QJsonObject o, QString* what);

    std::mt19937_64 m_random;
};
