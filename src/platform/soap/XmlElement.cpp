/*
 * Turns XML bytes into an element tree and answers lookups on it. Parsing runs in two passes: the
 * raw bytes are first scanned to count elements and attributes, and a document within the limit is
 * then streamed into the tree, with a stack of open elements tracking where the next one belongs.
 * Elements share chains of prefix scopes, which the later lookups walk outwards to resolve
 * qualified names held in values. Pointers handed out by the child lookups point into the tree
 * itself, so they last only as long as it does.
 */
#include "platform/soap/XmlElement.h"

#include <QXmlStreamReader>

#include "platform/soap/XmlReading.h"

namespace {
// The elements and attributes of a document counted from its bytes, without building
// anything: every start tag outside comments, sections and instructions, and every "=" in
// it outside quotes. Exact for well-formed XML; stops once past the limit.
qint64 countNodes(const QByteArray& document, qint64 limit) {
    const char* bytes = document.constData();
    const qsizetype size = document.size();
    const QByteArrayView view(document);
    const auto skipPast = [&](qsizetype from, const char* end) {
        // A missing end mark yields the document's size, which ends the scan; the stream reader
        // reports the malformed part afterwards.
        const qsizetype found = document.indexOf(end, from);
        return found < 0 ? size : found + qsizetype(qstrlen(end));
    };
    qint64 count = 0;
    qsizetype i = 0;
    // The limit is tested between tags, not inside one, so the result may exceed it by more than
    // one.
    while (i < size && count <= limit) {
        i = document.indexOf('<', i);
        if (i < 0 || i + 1 >= size)
            break;
        const char next = bytes[i + 1];
        if (view.sliced(i).startsWith("<!--")) {
            i = skipPast(i + 4, "-->");
        } else if (view.sliced(i).startsWith("<![CDATA[")) {
            i = skipPast(i + 9, "]]>");
        } else if (next == '?') {
            i = skipPast(i + 2, "?>");
        } else if (next == '!' || next == '/') {
            i = skipPast(i + 2, ">");
        } else {
            // For <a x="1" y="2>3"/> this adds 1 for the element and 2 for its attributes; the ">"
            // inside the quotes does not end the tag. Namespace declarations are counted too, as
            // they also carry an "=".
            ++count;
            // The start tag: its attributes, quoted values skipped.
            for (++i; i < size && bytes[i] != '>'; ++i) {
                if (bytes[i] == '"' || bytes[i] == '\'') {
                    const qsizetype close = document.indexOf(bytes[i], i + 1);
                    // With no closing quote, i lands at the end and both loops stop.
                    i = close < 0 ? size : close;
                } else if (bytes[i] == '=') {
                    ++count;
                }
            }
        }
    }
    return count;
}

bool withinNodeLimit(const QByteArray& document, QString* error) {
    // Exactly MaxNodes still passes. The error pointer is written unchecked here and in the
    // builder, so it must not be null; parse() hands in its own local string.
    if (countNodes(document, XmlElement::MaxNodes) <= XmlElement::MaxNodes)
        return true;
    *error = QStringLiteral("Malformed XML: more than %L1 elements and attributes.")
                 .arg(XmlElement::MaxNodes);
    return false;
}
} // namespace

// Builds the tree from a stream reader; a friend so the tree stays read-only to everybody else.
class XmlTreeBuilder {
public:
    static bool build(QXmlStreamReader& reader, XmlElement* root, QString* error, int maxDepth) {
        if (!XmlReading::toRootElement(reader, error))
            return false;
        // The open elements, root first. These pointers into child vectors stay valid because only
        // the innermost open element gains children: when its vector grows and moves, the earlier
        // siblings have already been popped.
        std::vector<XmlElement*> stack;
        bool haveRoot = false;
        const std::shared_ptr<const XmlElement::PrefixScope> scope;
        // The reader already stands on the root's start tag, so the current token is handled
        // before the next is read; calling readNext() first would lose the root.
        for (auto token = reader.tokenType(); !reader.atEnd(); token = reader.readNext()) {
            switch (token) {
            case QXmlStreamReader::StartElement: {
                // The stack holds the ancestors only, so a maxDepth of 256 admits 256 levels and
                // refuses the 257th.
                if (int(stack.size()) >= maxDepth) {
                    *error = QStringLiteral("The document is nested too deeply.");
                    return false;
                }
                XmlElement* element = nullptr;
                if (stack.empty()) {
                    if (haveRoot) {
                        *error = QStringLiteral("The document has more than one root element.");
                        return false;
                    }
                    haveRoot = true;
                    *root = XmlElement();
                    element = root;
                } else {
                    stack.back()->m_children.emplace_back();
                    element = &stack.back()->m_children.back();
                }
                // Must be taken before this element is pushed, while the top of the stack is still
                // its parent. The root starts from a null scope, which ends every chain.
                const auto parentScope = stack.empty() ? scope : stack.back()->m_prefixes;
                const auto declarations = reader.namespaceDeclarations();
                if (declarations.isEmpty()) {
                    element->m_prefixes = parentScope;
                } else {
                    auto own = std::make_shared<XmlElement::PrefixScope>();
                    own->outer = parentScope;
                    // A default namespace is stored under the empty prefix, which is how
                    // namespaceForPrefix() finds it. An xmlns="" stores an empty namespace and so
                    // hides an outer default.
                    for (const QXmlStreamNamespaceDeclaration& declaration : declarations)
                        own->declared.insert(declaration.prefix().toString(),
                                             declaration.namespaceUri().toString());
                    element->m_prefixes = std::move(own);
                }
                element->m_ns = reader.namespaceUri().toString();
                element->m_name = reader.name().toString();
                const QXmlStreamAttributes attributes = reader.attributes();
                for (const QXmlStreamAttribute& attribute : attributes)
                    element->m_attributes.append({attribute.namespaceUri().toString(),
                                                  attribute.name().toString(),
                                                  attribute.value().toString()});
                stack.push_back(element);
                break;
            }
            case QXmlStreamReader::EndElement:
                stack.pop_back();
                break;
            case QXmlStreamReader::Characters:
                // Text can arrive in several pieces, so it is appended: <a>x<b/>y</a> leaves "xy"
                // on a.
                if (!stack.empty())
                    stack.back()->m_text += reader.text();
                break;
            default:
                break;
            }
        }
        // A reader error also ends the loop above, so truncated or broken input is told apart from
        // a finished document only here.
        if (reader.hasError()) {
            *error = XmlReading::describeError(reader);
            return false;
        }
        return haveRoot;
    }
};

// The count comes first and short-circuits the build. On failure the root may be left partly
// filled and must not be used; on success error is left untouched, and it may be null.
bool XmlElement::parse(const QByteArray& document, XmlElement* root, QString* error, int maxDepth) {
    QXmlStreamReader reader(document);
    reader.setNamespaceProcessing(true);
    QString message;
    const bool ok = withinNodeLimit(document, &message) &&
                    XmlTreeBuilder::build(reader, root, &message, maxDepth);
    if (!ok && error)
        *error = message;
    return ok;
}

// The fallback stands in only for an absent attribute; one present with an empty value returns
// that empty value.
QString XmlElement::attribute(const QString& name, const QString& fallback) const {
    for (const Attribute& attribute : m_attributes)
        if (attribute.ns.isEmpty() && attribute.name == name)
            return attribute.value;
    return fallback;
}

// Absent and empty attributes both give an empty string here.
QString XmlElement::attributeNs(const QString& ns, const QString& name) const {
    for (const Attribute& attribute : m_attributes)
        if (attribute.ns == ns && attribute.name == name)
            return attribute.value;
    return {};
}

bool XmlElement::hasAttribute(const QString& name) const {
    for (const Attribute& attribute : m_attributes)
        if (attribute.ns.isEmpty() && attribute.name == name)
            return true;
    return false;
}

// Looks at direct children only, not deeper descendants.
const XmlElement* XmlElement::child(const QString& ns, const QString& name) const {
    for (const XmlElement& element : m_children)
        if (element.is(ns, name))
            return &element;
    return nullptr;
}

QList<const XmlElement*> XmlElement::childrenNamed(const QString& ns, const QString& name) const {
    QList<const XmlElement*> found;
    for (const XmlElement& element : m_children)
        if (element.is(ns, name))
            found.append(&element);
    return found;
}

// The xml prefix is bound by the namespace standard without any declaration, so no scope needs to
// hold it.
QString XmlElement::namespaceForPrefix(const QString& prefix) const {
    if (prefix == QLatin1String("xml"))
        return QStringLiteral("http://www.w3.org/XML/1998/namespace");
    // Walks from the innermost scope outwards, so a redeclared prefix hides the outer one. An
    // undeclared prefix ends as an empty string, the same as no namespace.
    for (const PrefixScope* scope = m_prefixes.get(); scope; scope = scope->outer.get()) {
        const auto found = scope->declared.constFind(prefix);
        if (found != scope->declared.constEnd())
            return found.value();
    }
    return {};
}

// "tns:Foo" splits at index 3 into "tns" and "Foo". A name without a colon takes the default
// namespace, as element names do, whereas unprefixed attribute names have none.
QPair<QString, QString> XmlElement::resolveQName(const QString& qualifiedName) const {
    const QString trimmed = qualifiedName.trimmed();
    const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {namespaceForPrefix(QString()), trimmed};
    return {namespaceForPrefix(trimmed.left(colon)), trimmed.mid(colon + 1)};
}
