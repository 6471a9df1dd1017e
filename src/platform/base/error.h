#pragma once

#include <QString>

#include <source_location>
#include <stdexcept>

namespace tavorin {

// The number that the error form shows. Users quote these to support, so they never change.
enum class ErrorCode {
    FileMissing = 1,
    UnknownField = 12,
    BadFile = 15,
    Overflow = 39,
    FileBusy = 108,
    InputOutput = 1105,
    Unexpected = 1098,
};

// Anything that is not an expected refusal. The message is Spanish, since the user reads it, and
// names the file when there is one.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, ErrorCode code = ErrorCode::Unexpected,
                   std::source_location where = std::source_location::current())
        : std::runtime_error{message.toStdString()}, code_{code}, where_{where}
    {}

    QString message() const { return QString::fromUtf8(what()); }
    ErrorCode code() const { return code_; }
    const std::source_location& where() const { return where_; }

private:
    ErrorCode code_;
    std::source_location where_;
};

// A write that the medium refuses: it is read-only, we may not write there, or it is full. Every
// write to it would fail alike, so a screen may say so once and carry on.
class WriteRefused : public Error {
public:
    WriteRefused(const QString& message, QString file, QString reason,
                 std::source_location where = std::source_location::current())
        : Error{message, ErrorCode::InputOutput, where}, file_{std::move(file)}, reason_{std::move(reason)}
    {}

    const QString& file() const { return file_; }
    const QString& reason() const { return reason_; } // "la unidad es de solo lectura"

private:
    QString file_;
    QString reason_;
};

} // namespace tavorin
