#pragma once

#include "platform/reports/layout.h"

#include <functional>
#include <map>

namespace tavorin {

// The layouts that come with the program, by name. Every area adds its own in its layouts.cpp:
//
//     layouts["alumnos"] = alumnos;
using Layouts = std::map<QString, std::function<Layout()>>;

QString layoutFile(const QString& name); // within the data folder: "imp\alumnos.json"

// A layout that is already there is never written over: the school may have edited it.
void writeMissingLayouts(const QString& dataFolder, const Layouts& layouts);

} // namespace tavorin
