#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

// A read-only element tree with namespaces resolved, for descriptions, answers and
// requests. Keeps the prefixes in scope at each element so that qualified names inside
// attribute values ("tns:Foo") resolve too. Parsing is bounded in depth and in the number of
// elements and attributes (a document past it is refused before its tree is built); DTDs and
// entities other than the predefined ones are refused.
class XmlElement {
public:
    struct Attribute {
        QString ns;
        QString name;
        QString value;
    };

    static constexpr int DefaultMaxDepth = 256;
    // Elements and attributes together, as the AMF readers bound their values.
    static constexpr qint64 MaxNodes = 2'000'000;

    // Parses a document; returns false with a readable message on malformed input.
    static bool parse(const QByteArray& document, XmlElement* root, QString* error,
                      int maxDepth = DefaultMaxDepth);

    QString ns() const { return m_ns; }
    QString name() const { return m_name; }
    bool is(const QString& ns, const QString& name) const { return m_ns == ns && m_name == name; }

    // Concatenated character data directly inside this element.
    QString text() const { return m_text; }

    QList<Attribute> attributes() const { return m_attributes; }
    // An attribute by local name (no namespace) or by namespace and local name.
    QString attribute(const QString& name, const QString& fallback = {}) const;
    QString attributeNs(const QString& ns, const QString& name) const;
    bool hasAttribute(const QString& name) const;

    const std::vector<XmlElement>& children() const { return m_children; }
    bool hasChildren() const { return !m_children.empty(); }
    // The first child with this namespace and local name, or null.
    const XmlElement* child(const QString& ns, const QString& name) const;
    const XmlElement* firstChild() const { return m_children.empty() ? nullptr : &m_children[0]; }
    QList<const XmlElement*> childrenNamed(const QString& ns, const QString& name) const;

    // The namespace a prefix stands for here ("" for the default namespace).
    QString namespaceForPrefix(const QString& prefix) const;
    // Splits "prefix:local" and resolves the prefix in this element's scope.
    QPair<QString, QString> resolveQName(const QString& qualifiedName) const;

private:
    friend class XmlTreeBuilder;
    QString m_ns;
    QString m_name;
    QString m_text;
    QList<Attribute> m_attributes;
    std::vector<XmlElement> m_children;
    // The prefixes an element declares, over those of the elements around it: a chain shared
    // by every element of one scope, so that declarations deep down cost no copies.
    struct PrefixScope {
        QHash<QString, QString> declared;
        std::shared_ptr<const PrefixScope> outer;
    };
    std::shared_ptr<const PrefixScope> m_prefixes;
};
