// kvsp list: the package tree, one line per node, attributes marked with '@', values by size.
#include "CommandLine.h"
#include "Commands.h"
#include "installer/xml.h"

#include <vector>

namespace {

const char *const listHelp =
    "Usage: kvsp list PACKAGE\n"
    "Prints the tree of PACKAGE, one line per node, indented by depth: elements by name,\n"
    "attributes as @name, a value as its size in bytes (never the bytes themselves).\n"
    "A node without a name shows as (no name), an empty name as \"\".\n";

// Beyond this depth the indentation stops growing and the line names its depth instead.
constexpr int MaxIndentedDepth = 40;

// Depth 3 gives six spaces. Depth 45 gives 80 spaces, then "(depth 45) ".
QString nodeLine(const TXMLNode &node, bool isAttribute, int depth)
{
    QString line(qMin(depth, MaxIndentedDepth) * 2, QLatin1Char(' '));
    if (depth > MaxIndentedDepth)
        line += QStringLiteral("(depth %1) ").arg(depth);
    if (isAttribute)
        line += QLatin1Char('@');
    // A node without a name and a node with an empty name print differently, so the root of a
    // package shows as "(no name)".
    if (!node.HasName)
        line += QStringLiteral("(no name)");
    else if (node.Name.isEmpty())
        line += QStringLiteral("\"\"");
    else
        line += toDisplayText(node.Name);
    // Only the size is printed, so binary payload never reaches the terminal.
    if (node.HasValue)
        line += QStringLiteral(" = %1 bytes").arg(node.Value.size());
    return line + QLatin1Char('\n');
}

// Uses an explicit stack instead of recursion, so a very deep tree cannot exhaust the call stack.
// A sibling inherits its node's depth and kind, so every node along an attribute's Next chain also
// prints with '@'.
void printTree(const TXMLNode *root)
{
    struct Pending { const TXMLNode *node; bool isAttribute; int depth; };
    std::vector<Pending> pending{{root, false, 0}};
    while (!pending.empty()) {
        const Pending item = pending.back();
        pending.pop_back();
        printOut(nodeLine(*item.node, item.isAttribute, item.depth));
        // Printed next: the attributes, then the children, then the following sibling.
        if (item.node->Next)
            pending.push_back({item.node->Next, item.isAttribute, item.depth});
        if (item.node->FirstChild)
            pending.push_back({item.node->FirstChild, false, item.depth + 1});
        // Pushed last so it is popped first. The stack therefore yields a node's attributes, then
        // its children, then its next sibling, which is a depth-first order.
        if (item.node->FirstAttribute)
            pending.push_back({item.node->FirstAttribute, true, item.depth + 1});
    }
}

} // namespace

int runList(const QStringList &arguments)
{
    const CommandArguments parsed = parseCommandArguments(arguments, {});
    if (parsed.help) {
        printOut(QLatin1StringView(listHelp));
        return ExitSuccess;
    }
    if (parsed.positional.size() != 1)
        throw UsageError(QStringLiteral("give exactly one package"));
    TXML package;
    package.LoadFromFile(parsed.positional.first());
    // The root prints at depth 0; its attributes and children start at depth 1.
    printTree(package.Root());
    return ExitSuccess;
}
