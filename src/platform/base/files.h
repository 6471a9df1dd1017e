#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace tavorin {
class StagedFile;
namespace os {
enum class Step;
}
} // namespace tavorin

// Checked file operations. Each one either completes or throws an Error that names the file.
namespace tavorin::files {

// `relative` under `folder`, with "\" or "/", each step matched without regard to case. Steps that
// do not exist keep their spelling, so the result also serves to create the file.
QString resolve(const QString& folder, const QString& relative);

// A path as this desktop writes it, whether it was built with "\" or "/": what a message, a title or
// a layout shows of it. It still serves `resolve`.
QString native(const QString& path);

// Whether stored or typed text can stand as one step of a path, and a form of it that can.
bool isPlainName(const QString& name);
QString plainName(const QString& text);

bool exists(const QString& path);
QStringList namesIn(const QString& folder); // its files that are not hidden, sorted; none when it is missing
QByteArray read(const QString& path);

// These write beside the target, sync and rename: the old file or the new one is always whole.
void write(const QString& path, QByteArrayView contents);
void copy(const QString& from, const QString& to);
void copyFolder(const QString& from, const QString& to);

// Files that take their places together, each as `write` or `copy` puts it, but with one sync of
// each folder for all of them. Those that have not taken their places when it goes are dropped.
class Replacements {
public:
    Replacements();
    ~Replacements();
    Replacements(const Replacements&) = delete;

    void write(const QString& path, QByteArrayView contents);
    void copy(const QString& from, const QString& to);
    void finish();

private:
    StagedFile& stage(const QString& path);

    std::vector<std::unique_ptr<StagedFile>> staged_;
};

void rename(const QString& from, const QString& to); // replaces `to`
void remove(const QString& path);                    // a missing file is no error
void makeFolder(const QString& path);                // with its parents

// While it lives, `before` is called ahead of every system call that changes a file, here and in
// the table engine. Tests use it to fail or kill each step in turn. Given the kind of step too, it
// is also called ahead of each write of records, before their locks are taken, where a test lets
// another desktop write.
class StepWatch {
public:
    explicit StepWatch(std::function<void(const QString& path)> before);
    explicit StepWatch(std::function<void(const QString& path, os::Step step)> before);
    ~StepWatch();
    StepWatch(const StepWatch&) = delete;

private:
    std::function<void(const QString& path, os::Step step)> outer_;
};

} // namespace tavorin::files
