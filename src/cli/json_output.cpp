/*
 * Serialises a FileCheck as one line of JSON, with each checked row as an object in the "lines"
 * array. Strings go through jsonString, and the status through statusName.
 */
#include "cli/json_output.h"

#include "text/json_string.h"

namespace tessaro::cli {
namespace {

const char* boolean(bool value) { return value ? "true" : "false"; }

std::string jsonRow(const CheckedRow& row) {
    std::string json = "{\"row\": " + std::to_string(row.row);
    json += ", \"performator\": " + jsonString(row.performator);
    json += ", \"formula\": " + jsonString(row.formula);
    json += ", \"rule\": " + jsonString(row.rule);
    // All three slots are written as plain integers, including the unused ones that hold NoLine.
    json += ", \"applicationLines\": [" + std::to_string(row.applicationLines[0]) + ", " +
            std::to_string(row.applicationLines[1]) + ", " +
            std::to_string(row.applicationLines[2]) + "]";
    json += std::string(", \"admitted\": ") + boolean(row.admitted);
    json += std::string(", \"available\": ") + boolean(row.available);
    json += ", \"message\": " + jsonString(row.message) + "}";
    return json;
}

}  // namespace

std::string jsonLine(const FileCheck& check) {
    std::string json = "{\"file\": " + jsonString(check.file);
    json += std::string(", \"status\": \"") + statusName(check.status) + "\"";
    json += ", \"kind\": " + (check.kind ? jsonString(*check.kind) : std::string("null"));
    json += ", \"lines\": [";
    for (std::size_t i = 0; i < check.rows.size(); ++i)
        json += (i == 0 ? "" : ", ") + jsonRow(check.rows[i]);
    json += "], \"error\": ";
    // The error text is written only for Invalid checks; every other status gives null.
    json += check.status == CheckStatus::Invalid ? jsonString(check.error) : "null";
    return json + "}";
}

}  // namespace tessaro::cli
