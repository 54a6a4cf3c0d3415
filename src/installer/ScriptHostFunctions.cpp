// The host functions that need neither a window nor a package.
#include "ScriptHostFunctions.h"

#include "ScriptHost.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/Md5.h"
#include "platform/MessageService.h"

#include <charconv>
#include <cstring>
#include <vector>

namespace {

using Handler = ScriptHost::Handler;

std::optional<TCValue> nothing()
{
    return std::nullopt;
}

// chr's results: the 256 one-byte strings over static bytes, so a call neither allocates nor
// counts references (a copy of raw data shares the bytes without a count; a change copies
// them). Each byte is followed by a 0, as in a string of its own.
struct OneByteStrings {
    char bytes[256][2] = {};
    constexpr OneByteStrings()
    {
        for (int byte = 0; byte < 256; ++byte)
            bytes[byte][0] = static_cast<char>(byte);
    }
};

const QByteArray &oneByteString(qint32 code)
{
    static constexpr OneByteStrings storage;
    static const std::vector<QByteArray> strings = [] {
        std::vector<QByteArray> all;
        all.reserve(256);
        for (int byte = 0; byte < 256; ++byte)
            all.push_back(QByteArray::fromRawData(storage.bytes[byte], 1));
        return all;
    }();
    return strings[static_cast<size_t>(code & 0xFF)];
}

// inttostr's text, written in place: QByteArray::number goes the long way round for a number.
QByteArray decimalText(qint32 number)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return QByteArray(digits, end - digits);
}

} // namespace

QByteArray replaceInScriptText(const QByteArray &text, const QByteArray &from, const QByteArray &to)
{
    if (from.isEmpty())
        return cutString(text);
    qsizetype at = text.indexOf(from);
    if (at < 0)
        return cutString(text);   // nothing to replace, in either way of replacing
    if (to.contains(from)) {
        QByteArray work = text;
        work.replace(from, to);
        return cutString(work);
    }
    if (text.size() > kReplaceLimit)
        return cutString(text);
    // The first replacement builds the working text in one piece (no copy of the shared text
    // that the replacement would copy again). Text before the first occurrence cannot hold one,
    // so after a replacement at `at` the next first occurrence starts no earlier than
    // at - |from| + 1.
    const qsizetype rest = text.size() - at - from.size();
    QByteArray work(at + to.size() + rest, Qt::Uninitialized);
    char *out = work.data();
    std::memcpy(out, text.constData(), static_cast<size_t>(at));
    std::memcpy(out + at, to.constData(), static_cast<size_t>(to.size()));
    std::memcpy(out + at + to.size(), text.constData() + at + from.size(), static_cast<size_t>(rest));
    at = work.indexOf(from, std::max<qsizetype>(0, at - from.size() + 1));
    while (at >= 0 && work.size() <= kReplaceLimit) {
        work.replace(at, from.size(), to);
        at = work.indexOf(from, std::max<qsizetype>(0, at - from.size() + 1));
    }
    return cutString(work);
}

qint32 nextScriptRandom(quint32 &state, qint32 range)
{
    state = state * 134775813u + 1u;
    if (range <= 0)
        return 0;
    return static_cast<qint32>((static_cast<quint64>(state) * static_cast<quint32>(range)) >> 32);
}

void installBasicScriptFunctions(ScriptHost &host)
{
    TCInterpreterEx &in = host.interpreter();
    host.setHandler("messageBox", [&in](TCVarStack &args) {
        showMessage({QStringLiteral("Messagebox"), decodeWindows1252(in.GetVarText(args, "s1", -1)),
                     MessageIcon::None, MessageButtons::Ok});
        return nothing();
    });
    host.setHandler("askYesNo", [&in](TCVarStack &args) -> std::optional<TCValue> {
        const bool yes = askYesNo(QStringLiteral("Frage"), decodeWindows1252(in.GetVarText(args, "text", -1)),
                                  MessageAnswer::Yes, MessageIcon::Question);
        return NewBoolData(yes);
    });
    host.setHandler("chr", [&in](TCVarStack &args) -> std::optional<TCValue> {
        return NewStringData(oneByteString(in.GetVarInt(args, "i1", -1)));
    });
    host.setHandler("inttostr", [&in](TCVarStack &args) -> std::optional<TCValue> {
        return NewStringData(decimalText(in.GetVarInt(args, "i1", -1)));
    });
    host.setHandler("replace", [&in](TCVarStack &args) -> std::optional<TCValue> {
        const TCVarText text = in.GetVarText(args, "s1", -1);
        const TCVarText from = in.GetVarText(args, "s2", -1);
        const TCVarText to = in.GetVarText(args, "s3", -1);
        return NewStringData(replaceInScriptText(text, from, to));
    });
    host.setHandler("MD5", [&in](TCVarStack &args) -> std::optional<TCValue> {
        return NewStringData(Md5Hex(in.GetVarText(args, "text", -1)).toLatin1());
    });
    host.setHandler("gettickcount", [](TCVarStack &) -> std::optional<TCValue> {
        return NewIntData(static_cast<qint32>(appClock().tickCount()));
    });
    host.setHandler("random", [&in, &host](TCVarStack &args) -> std::optional<TCValue> {
        return NewIntData(nextScriptRandom(host.randomState(), in.GetVarInt(args, "i1", -1)));
    });
    host.setHandler("sleep", [&in](TCVarStack &args) {
        const qint32 wait = in.GetVarInt(args, "wait", -1);
        if (wait > 0)
            appClock().sleep(wait);
        return nothing();
    });
    host.setHandler("setArraySize", [&in](TCVarStack &args) {
        const QByteArray name = in.GetVarString(args, "name", -1);
        in.SetArraySize(args, name, in.GetVarInt(args, "arraysize", -1));
        return nothing();
    });
}
