// SPDX-License-Identifier: GPL-3.0-or-later
// Reads and writes scenario files with QtCore's JSON: the size is checked
// before the bytes are parsed, the version before the fields, and each field
// for its presence, its type and, for the texts, its length.

#include "ScenarioFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QString>
#include <cmath>
#include <vector>

#include "Wording.h"

namespace vadorim {

namespace {

using Problem = ScenarioError::Problem;
using Input = FormControls::Input;

constexpr const char *kVersionKey = "versao";
constexpr const char *kModeKey = "modo";
constexpr const char *kInputsKey = "entradas";
constexpr const char *kIrrigationMode = "irrigacao";
constexpr const char *kRainMode = "chuva";

QString qtPath(const std::string &path)
{
    return QString::fromStdString(path);
}

std::string quoted(std::string_view name)
{
    std::string text;
    text.reserve(name.size() + 2);
    text += '"';
    text += name;
    text += '"';
    return text;
}

// A detail whose values are field names, quoted as in the file.
Message detail(const char *text, std::vector<std::string> values = {})
{
    return {text, std::move(values)};
}

int readVersion(const QJsonObject &root, const std::string &path)
{
    const QJsonValue value = root.value(QLatin1String(kVersionKey));
    if (value.isUndefined())
        throw ScenarioError(Problem::MissingField, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "falta o campo %1"), {quoted(kVersionKey)}));
    const double version = value.toDouble(-1);
    if (!value.isDouble() || version != std::floor(version) || std::abs(version) > 1e9)
        throw ScenarioError(Problem::WrongType, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "o campo %1 deve ser um número inteiro"),
                                   {quoted(kVersionKey)}));
    return static_cast<int>(version);
}

bool readRain(const QJsonObject &root, const std::string &path)
{
    const QJsonValue value = root.value(QLatin1String(kModeKey));
    if (value.isUndefined())
        throw ScenarioError(Problem::MissingField, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "falta o campo %1"), {quoted(kModeKey)}));
    if (value == QLatin1String(kIrrigationMode))
        return false;
    if (value == QLatin1String(kRainMode))
        return true;
    throw ScenarioError(Problem::WrongType, path,
                        detail(QT_TRANSLATE_NOOP("Messages", "o campo %1 deve ser %2 ou %3"),
                               {quoted(kModeKey), quoted(kIrrigationMode), quoted(kRainMode)}));
}

void checkLength(std::string_view name, const QString &text, const std::string &path)
{
    // Counted in characters, as the user sees them, not in UTF-16 units.
    if (static_cast<std::size_t>(text.toUcs4().size()) > kMaxInputTextLength)
        throw ScenarioError(Problem::TextTooLong, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "a entrada %1 passa de %2 caracteres"),
                                   {quoted(name), std::to_string(kMaxInputTextLength)}));
}

void readInputs(const QJsonObject &root, const std::string &path, Scenario &scenario)
{
    const QJsonValue value = root.value(QLatin1String(kInputsKey));
    if (value.isUndefined())
        throw ScenarioError(Problem::MissingField, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "falta o campo %1"), {quoted(kInputsKey)}));
    if (!value.isObject())
        throw ScenarioError(
            Problem::WrongType, path,
            detail(QT_TRANSLATE_NOOP("Messages", "o campo %1 deve ser um objeto com os textos das oito entradas"),
                   {quoted(kInputsKey)}));
    const QJsonObject inputs = value.toObject();
    for (int k = 0; k < FormControls::kInputCount; ++k) {
        const std::string_view name = inputName(static_cast<Input>(k));
        const QJsonValue text = inputs.value(QLatin1String(name.data(), static_cast<qsizetype>(name.size())));
        if (text.isUndefined())
            throw ScenarioError(Problem::MissingField, path,
                                detail(QT_TRANSLATE_NOOP("Messages", "falta a entrada %1"), {quoted(name)}));
        if (!text.isString())
            throw ScenarioError(Problem::WrongType, path,
                                detail(QT_TRANSLATE_NOOP("Messages", "a entrada %1 deve ser um texto"), {quoted(name)}));
        checkLength(name, text.toString(), path);
        scenario.inputs[static_cast<std::size_t>(k)] = text.toString().toStdString();
    }
}

}  // namespace

Scenario parseScenario(std::string_view bytes, const std::string &path)
{
    if (bytes.empty())
        throw ScenarioError(Problem::Empty, path, detail(QT_TRANSLATE_NOOP("Messages", "o arquivo está vazio")));
    if (static_cast<std::int64_t>(bytes.size()) > kMaxScenarioBytes)
        throw ScenarioError(Problem::TooLarge, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "o arquivo passa de 1 MB e não é um cenário")));

    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &error);
    if (error.error != QJsonParseError::NoError)
        throw ScenarioError(Problem::NotJson, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "não é um arquivo JSON válido (%1 no byte %2)"),
                                   {error.errorString().toStdString(), std::to_string(error.offset)}));
    if (!document.isObject())
        throw ScenarioError(
            Problem::WrongType, path,
            detail(QT_TRANSLATE_NOOP("Messages", "o JSON deve ser um objeto com os campos de um cenário")));
    const QJsonObject root = document.object();

    const int version = readVersion(root, path);
    if (version != kScenarioVersion)
        throw ScenarioError(
            Problem::OtherVersion, path,
            detail(QT_TRANSLATE_NOOP("Messages", "é da versão %1 do formato; este programa lê a versão %2"),
                   {std::to_string(version), std::to_string(kScenarioVersion)}));
    Scenario scenario;
    scenario.rain = readRain(root, path);
    readInputs(root, path, scenario);
    return scenario;
}

Scenario readScenario(const std::string &path)
{
    const QFileInfo info(qtPath(path));
    if (!info.exists())
        throw ScenarioError(Problem::Missing, path, detail(QT_TRANSLATE_NOOP("Messages", "o arquivo não existe")));
    if (info.isDir())
        throw ScenarioError(Problem::Unreadable, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "é uma pasta, não um arquivo")));
    QFile file(qtPath(path));
    if (!file.open(QIODevice::ReadOnly))
        throw ScenarioError(Problem::Unreadable, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "não foi possível abrir: %1"),
                                   {file.errorString().toStdString()}));
    // One byte past the limit is enough to know it is too large, whatever
    // the file claims (devices and pipes report no size).
    const QByteArray bytes = file.read(kMaxScenarioBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw ScenarioError(Problem::Unreadable, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "não foi possível ler: %1"),
                                   {file.errorString().toStdString()}));
    return parseScenario(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), path);
}

std::string scenarioJson(const Scenario &scenario)
{
    QJsonObject inputs;
    for (int k = 0; k < FormControls::kInputCount; ++k) {
        const std::string_view name = inputName(static_cast<Input>(k));
        inputs.insert(QLatin1String(name.data(), static_cast<qsizetype>(name.size())),
                      QString::fromStdString(scenario.inputs[static_cast<std::size_t>(k)]));
    }
    QJsonObject root;
    root.insert(QLatin1String(kVersionKey), kScenarioVersion);
    root.insert(QLatin1String(kModeKey), QLatin1String(scenario.rain ? kRainMode : kIrrigationMode));
    root.insert(QLatin1String(kInputsKey), inputs);
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

std::string scenarioFailureText(const ScenarioError &error)
{
    return worded(Message{ScenarioError::kMessage, {error.path(), worded(error.detail()).toStdString()}}).toStdString();
}

void writeScenario(const std::string &path, const Scenario &scenario)
{
    for (int k = 0; k < FormControls::kInputCount; ++k)
        checkLength(inputName(static_cast<Input>(k)), QString::fromStdString(scenario.inputs[std::size_t(k)]), path);

    const std::string json = scenarioJson(scenario);
    QSaveFile file(qtPath(path));
    if (!file.open(QIODevice::WriteOnly))
        throw ScenarioError(Problem::Unwritable, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "não foi possível gravar: %1"),
                                   {file.errorString().toStdString()}));
    file.write(json.data(), static_cast<qint64>(json.size()));
    if (!file.commit())
        throw ScenarioError(Problem::Unwritable, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "não foi possível gravar: %1"),
                                   {file.errorString().toStdString()}));
}

}  // namespace vadorim
