// The installer's side of the script language in table form: the constants it defines and every
// host function it registers, with parameter names and types, in registration order.
#pragma once

#include "script/c_interpreter.h"

#include <vector>

struct ScriptHostConstant {
    const char *name;
    qint32 value;
};

struct ScriptHostFunctionSpec {
    const char *name;
    int resultType;
    std::vector<TCParam> params;
};

const std::vector<ScriptHostConstant> &scriptHostConstants();
const std::vector<ScriptHostFunctionSpec> &scriptHostFunctions();
