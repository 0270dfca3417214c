// SPDX-License-Identifier: GPL-3.0-or-later
// Reads and writes scenario files: the size is checked before the text is
// read as JSON (JsonGrammar.h, by the rules these files have always been read
// with), repeated keys right after, the version before the fields, and each
// field for its presence, its type and, for the texts, its length. The
// document is then held by nlohmann's JSON, which also writes the files.

#include "scenario/ScenarioFile.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "scenario/JsonGrammar.h"
#include "scenario/RepeatedKeys.h"
#include "scenario/ScenarioBytes.h"
#include "scenario/ScenarioSave.h"
#include "text/Utf8Text.h"

namespace vadorim {

namespace {

using Json = nlohmann::json;
using Problem = ScenarioError::Problem;
using Input = FormControls::Input;

constexpr const char *kVersionKey = "versao";
constexpr const char *kModeKey = "modo";
constexpr const char *kInputsKey = "entradas";
constexpr const char *kIrrigationMode = "irrigacao";
constexpr const char *kRainMode = "chuva";
constexpr const char *kConventionsKey = "convencoes";
constexpr const char *kMeanFlowDepthKey = "profundidade_media";
constexpr const char *kDrainRadiusKey = "raio_dreno";
constexpr const char *kDecayKey = "rebaixamento";

// Every whole number up to 2^53 is a double of its own; past it, a version
// could not be told from its neighbours.
constexpr double kLargestExactWhole = 9007199254740992.0;

// A key named in a message is cut to this many bytes: it may be as long as the file.
constexpr std::size_t kLongestKeyShown = 60;

std::string inQuotes(std::string_view name)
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

// An input text as the file holds it: UTF-8 (each byte that starts no
// character becomes U+FFFD) without a byte-order mark at its start, which a
// reader takes for no part of the text.
std::string writtenText(std::string_view typed)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (typed.starts_with(kByteOrderMark))
        typed.remove_prefix(kByteOrderMark.size());
    return wellFormedUtf8(typed);
}

// A detail whose values are field names, quoted as in the file.
Message detail(const char *text, std::vector<std::string> values = {})
{
    return {text, std::move(values)};
}

std::int64_t readVersion(const Json &root, const std::string &path)
{
    const auto value = root.find(kVersionKey);
    if (value == root.end())
        throw ScenarioError(Problem::MissingField, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "falta o campo %1"), {inQuotes(kVersionKey)}));
    // Whole or not, any number is read as a double, as the version has always been.
    const double version = value->is_number() ? value->get<double>() : -1;
    if (!value->is_number() || version != std::floor(version))
        throw ScenarioError(Problem::WrongType, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "o campo %1 deve ser um número inteiro"),
                                   {inQuotes(kVersionKey)}));
    if (std::abs(version) > kLargestExactWhole)
        throw ScenarioError(Problem::WrongType, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "o campo %1 é grande demais para ser uma versão"),
                                   {inQuotes(kVersionKey)}));
    return static_cast<std::int64_t>(version);
}

bool readRain(const Json &root, const std::string &path)
{
    const auto value = root.find(kModeKey);
    if (value == root.end())
        throw ScenarioError(Problem::MissingField, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "falta o campo %1"), {inQuotes(kModeKey)}));
    if (*value == kIrrigationMode)
        return false;
    if (*value == kRainMode)
        return true;
    throw ScenarioError(Problem::WrongType, path,
                        detail(QT_TRANSLATE_NOOP("Messages", "o campo %1 deve ser %2 ou %3"),
                               {inQuotes(kModeKey), inQuotes(kIrrigationMode), inQuotes(kRainMode)}));
}

// `text` is well-formed UTF-8.
void checkLength(std::string_view name, std::string_view text, const std::string &path)
{
    // Counted in characters, as the user sees them, not in bytes.
    if (characterCount(text) > kMaxInputTextLength)
        throw ScenarioError(Problem::TextTooLong, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "a entrada %1 passa de %2 caracteres"),
                                   {inQuotes(name), std::to_string(kMaxInputTextLength)}));
}

void readInputs(const Json &root, const std::string &path, Scenario &scenario)
{
    const auto value = root.find(kInputsKey);
    if (value == root.end())
        throw ScenarioError(Problem::MissingField, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "falta o campo %1"), {inQuotes(kInputsKey)}));
    if (!value->is_object())
        throw ScenarioError(
            Problem::WrongType, path,
            detail(QT_TRANSLATE_NOOP("Messages", "o campo %1 deve ser um objeto com os textos das oito entradas"),
                   {inQuotes(kInputsKey)}));
    for (int k = 0; k < FormControls::kInputCount; ++k) {
        const std::string_view name = inputName(static_cast<Input>(k));
        const auto text = value->find(name);
        if (text == value->end())
            throw ScenarioError(Problem::MissingField, path,
                                detail(QT_TRANSLATE_NOOP("Messages", "falta a entrada %1"), {inQuotes(name)}));
        if (!text->is_string())
            throw ScenarioError(Problem::WrongType, path,
                                detail(QT_TRANSLATE_NOOP("Messages", "a entrada %1 deve ser um texto"), {inQuotes(name)}));
        const auto &typed = text->get_ref<const std::string &>();
        checkLength(name, typed, path);
        scenario.inputs[static_cast<std::size_t>(k)] = typed;
    }
}

// A convention named by one of its keys: the name as a string, one of `names`.
template <typename Names>
auto readNamed(const Json &conventions, const char *key, const Names &names, const std::string &path)
    -> std::optional<decltype(names[0].value)>
{
    const auto value = conventions.find(key);
    if (value == conventions.end())
        return std::nullopt;
    if (value->is_string()) {
        for (const auto &row : names) {
            if (value->template get_ref<const std::string &>() == row.key)
                return row.value;
        }
    }
    std::string known;
    for (const auto &row : names)
        known += (known.empty() ? "" : ", ") + inQuotes(row.key);
    throw ScenarioError(Problem::WrongType, path,
                        detail(QT_TRANSLATE_NOOP("Messages", "o campo %1 deve ser um destes: %2"),
                               {inQuotes(key), known}));
}

void readConventions(const Json &root, const std::string &path, Scenario &scenario)
{
    const auto value = root.find(kConventionsKey);
    if (value == root.end())
        return;
    if (!value->is_object())
        throw ScenarioError(Problem::WrongType, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "o campo %1 deve ser um objeto com as convenções do modelo"),
                                   {inQuotes(kConventionsKey)}));
    for (const auto &[key, field] : value->items()) {
        if (key != kMeanFlowDepthKey && key != kDrainRadiusKey && key != kDecayKey)
            throw ScenarioError(Problem::WrongType, path,
                                detail(QT_TRANSLATE_NOOP("Messages", "%1 não é uma convenção (use %2, %3 ou %4)"),
                                       {inQuotes(shortened(key)), inQuotes(kMeanFlowDepthKey),
                                        inQuotes(kDrainRadiusKey), inQuotes(kDecayKey)}));
    }
    ModelConventions &conventions = scenario.conventions;
    if (const auto rule = readNamed(*value, kMeanFlowDepthKey, kMeanFlowDepthNames, path))
        conventions.meanFlowDepth = *rule;
    if (const auto decay = readNamed(*value, kDecayKey, kHeadDecayNames, path))
        conventions.decay = *decay;
    if (const auto radius = value->find(kDrainRadiusKey); radius != value->end()) {
        const double metres = radius->is_number() ? radius->get<double>() : 0;
        if (!radius->is_number() || !(metres > 0) || !std::isfinite(metres))
            throw ScenarioError(Problem::WrongType, path,
                                detail(QT_TRANSLATE_NOOP("Messages", "o campo %1 deve ser um número maior que 0 (metros)"),
                                       {inQuotes(kDrainRadiusKey)}));
        conventions.drainRadius = metres;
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

    const CheckedJson text = checkedJson(bytes);
    if (text.fault) {
        const JsonPlace place = jsonPlace(bytes, text.fault->byte);
        throw ScenarioError(Problem::NotJson, path,
                            detail(text.fault->what, {std::to_string(place.line), std::to_string(place.column)}));
    }
    if (const std::optional<std::string> key = firstRepeatedKey(bytes))
        throw ScenarioError(Problem::DuplicateKey, path,
                            detail(QT_TRANSLATE_NOOP("Messages", "a chave %1 aparece duas vezes no mesmo objeto"),
                                   {inQuotes(shortened(*key))}));
    // Standard JSON by now, so the library reads all of it.
    const Json root = Json::parse(text.standard, nullptr, false);
    if (!root.is_object())
        throw ScenarioError(
            Problem::WrongType, path,
            detail(QT_TRANSLATE_NOOP("Messages", "o JSON deve ser um objeto com os campos de um cenário")));

    const std::int64_t version = readVersion(root, path);
    if (version != kScenarioVersion)
        throw ScenarioError(
            Problem::OtherVersion, path,
            detail(QT_TRANSLATE_NOOP("Messages", "é da versão %1 do formato; este programa lê a versão %2"),
                   {std::to_string(version), std::to_string(kScenarioVersion)}));
    Scenario scenario;
    scenario.rain = readRain(root, path);
    readInputs(root, path, scenario);
    readConventions(root, path, scenario);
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
    // The keys come out in byte order, as they always have: "entradas",
    // "modo", "versao", and the inputs from "D" to "mi".
    Json inputs = Json::object();
    for (int k = 0; k < FormControls::kInputCount; ++k)
        inputs[std::string(inputName(static_cast<Input>(k)))] = writtenText(scenario.inputs[std::size_t(k)]);
    Json root = Json::object();
    root[kVersionKey] = kScenarioVersion;
    root[kModeKey] = scenario.rain ? kRainMode : kIrrigationMode;
    root[kInputsKey] = std::move(inputs);
    // Only what is not the original model's, so a file of the original
    // model is written as it always was.
    const ModelConventions &conventions = scenario.conventions;
    if (!conventions.isOriginal()) {
        Json chosen = Json::object();
        if (conventions.meanFlowDepth != MeanFlowDepth::HalfMeanHead)
            chosen[kMeanFlowDepthKey] = std::string(nameOf(conventions.meanFlowDepth).key);
        if (conventions.drainRadius)
            chosen[kDrainRadiusKey] = *conventions.drainRadius;
        if (conventions.decay != HeadDecay::SingleTerm)
            chosen[kDecayKey] = std::string(nameOf(conventions.decay).key);
        root[kConventionsKey] = std::move(chosen);
    }
    return root.dump(4) + "\n";
}

std::string checkedScenarioJson(const Scenario &scenario, const std::string &path)
{
    for (int k = 0; k < FormControls::kInputCount; ++k)
        checkLength(inputName(static_cast<Input>(k)), writtenText(scenario.inputs[std::size_t(k)]), path);
    return scenarioJson(scenario);
}

void writeScenario(const std::string &path, const Scenario &scenario)
{
    saveScenarioBytes(path, checkedScenarioJson(scenario, path));
}

}  // namespace vadorim
