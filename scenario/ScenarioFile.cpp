// SPDX-License-Identifier: GPL-3.0-or-later
// Reads and writes scenario files with QtCore's JSON: the size is checked
// before the bytes are parsed, repeated keys (which Qt's reader would let
// pass, keeping the last) right after, the version before the fields, and
// each field for its presence, its type and, for the texts, its length.

#include "ScenarioFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QString>
#include <cmath>
#include <optional>
#include <vector>

#include "RepeatedKeys.h"
#include "ScenarioBytes.h"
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

// Every whole number up to 2^53 is a double of its own; past it, a version
// could not be told from its neighbours.
constexpr double kLargestExactWhole = 9007199254740992.0;

// A key named in a message is cut to this many bytes: it may be as long as the file.
constexpr std::size_t kLongestKeyShown = 60;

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

// `text` cut to kLongestKeyShown bytes, at the start of a character, with "…"
// after it when cut.
std::string shortened(std::string_view text)
{
    if (text.size() <= kLongestKeyShown)
        return std::string(text);
    std::size_t end = kLongestKeyShown;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end)) + "…";
}

// A detail whose values are field names, quoted as in the file.
Message detail(const char *text, std::vector<std::string> values = {})
{
    return {text, std::move(values)};
}

std::int64_t readVersion(const QJsonObject &root, const std::string &path)
{
    const QJsonValue value = root.value(QLatin1String(kVersionKey));
    if (value.isUndefined())
        throw ScenarioError(Problem::MissingField, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "falta o campo %1"), {quoted(kVersionKey)}));
    const double version = value.toDouble(-1);
    if (!value.isDouble() || version != std::floor(version))
        throw ScenarioError(Problem::WrongType, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "o campo %1 deve ser um número inteiro"),
                                   {quoted(kVersionKey)}));
    if (std::abs(version) > kLargestExactWhole)
        throw ScenarioError(Problem::WrongType, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "o campo %1 é grande demais para ser uma versão"),
                                   {quoted(kVersionKey)}));
    return static_cast<std::int64_t>(version);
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
    if (const std::optional<std::string> key = firstRepeatedKey(bytes))
        throw ScenarioError(Problem::DuplicateKey, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "a chave %1 aparece duas vezes no mesmo objeto"),
                                   {quoted(shortened(*key))}));
    if (!document.isObject())
        throw ScenarioError(
            Problem::WrongType, path,
            detail(QT_TRANSLATE_NOOP("Messages", "o JSON deve ser um objeto com os campos de um cenário")));
    const QJsonObject root = document.object();

    const std::int64_t version = readVersion(root, path);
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
    const std::string bytes = regularFileBytes(path, std::size_t(kMaxScenarioBytes));
    return parseScenario(bytes, path);
}

Scenario readScenarioStream(int fd, const std::string &name)
{
    const std::string bytes = streamBytes(fd, name, std::size_t(kMaxScenarioBytes));
    return parseScenario(bytes, name);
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
