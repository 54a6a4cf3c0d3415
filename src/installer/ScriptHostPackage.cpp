// The host functions that read the installer's package.
#include "ScriptHostPackage.h"

#include "PackageError.h"
#include "ScriptHost.h"
#include "xml.h"
#include "platform/MessageService.h"

#include <algorithm>

namespace {

// Runs a lookup; a malformed path is reported and gives `none` instead.
template <typename Result, typename Lookup>
Result lookupOr(const char *function, Result none, Lookup lookup)
{
    try {
        return lookup();
    } catch (const PackageError &error) {
        showError(QStringLiteral("Fehler"), QStringLiteral("%1: %2").arg(QLatin1StringView(function), error.message()));
        return none;
    }
}

} // namespace

void installPackageScriptFunctions(ScriptHost &host, const TXML &package)
{
    TCInterpreterEx &in = host.interpreter();
    host.setHandler("getStringFromXML", [&in, &package](TCVarStack &args) -> std::optional<TCValue> {
        const QByteArray path = in.GetVarString(args, "s1", -1);
        // Only the bytes a script string can hold are copied, however large the value is.
        const QByteArray text = lookupOr("getStringFromXML", QByteArray(), [&] {
            const TXMLNode *attribute = package.findAttribute(path);
            return attribute ? attribute->Value.first(std::min<qsizetype>(attribute->Value.size(), 255)).toByteArray()
                             : QByteArray();
        });
        return NewStringData(text);
    });
    host.setHandler("getFileSizeFromXML", [&in, &package](TCVarStack &args) -> std::optional<TCValue> {
        const QByteArray path = in.GetVarString(args, "s1", -1);
        // A package value holds at most 2^31 - 1 bytes, so every size fits the script's int.
        const qint64 size = lookupOr("getFileSizeFromXML", qint64(-1), [&] { return package.valueSize(path); });
        return NewIntData(static_cast<qint32>(size));
    });
    host.setHandler("getTokenNumber", [&in, &package](TCVarStack &args) -> std::optional<TCValue> {
        const QByteArray path = in.GetVarString(args, "s1", -1);
        return NewIntData(lookupOr("getTokenNumber", 0, [&] { return package.CountElements(path); }));
    });
}
