#pragma once

#include <QString>

namespace tavorin {

// Starts a program in its own folder and does not wait for it. False when it could not start.
[[nodiscard]] bool startProgram(const QString& path);

// Hands a file or a web address to the program that the desktop has for it. False when there is none.
[[nodiscard]] bool openWithDesktop(const QString& pathOrAddress);

// The folder whose files the user sees on his desktop.
QString desktopFolder();

// Writes a .desktop file that starts this program in `workingFolder`.
void writeShortcut(const QString& path, const QString& title, const QString& workingFolder,
                   const QString& icon);

// Whether more than one process of that executable name runs. If so, `terminate` ends them all.
bool IsExeRunning(const QString& name, bool terminate = false);

} // namespace tavorin
