#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class XmlElement;

// A parsed WSDL 1.1 description: the XML Schema elements and types of its types section,
// its messages, port types, SOAP bindings and service ports. Only what document/literal
// calls need is kept; everything else of the document is skipped.
class WsdlDocument {
public:
    struct Type;

    // A qualified XML name.
    struct QName {
        QString ns;
        QString name;
        bool isEmpty() const { return name.isEmpty(); }
        QString key() const { return QLatin1Char('{') + ns + QLatin1Char('}') + name; }
        bool operator==(const QName& other) const = default;
    };

    // One element declaration, global or inside a content model.
    struct Element {
        QName name;                 // namespace empty for unqualified local elements
        QName typeName;             // a named type, or empty with an inline type
        std::shared_ptr<Type> type; // an inline type
        QName ref;                  // <element ref=...>, resolved on use
        int minOccurs = 1;
        int maxOccurs = 1; // -1 for unbounded
        bool nillable = false;
        bool repeated() const { return maxOccurs != 1; }
    };

    // A simple or complex type; complex content is flattened into one ordered list.
    struct Type {
        QName name;
        bool complex = false;
        QName simpleBase;  // restriction or simple content base
        QName complexBase; // complex content extension, its children come first
        QList<Element> children;
        bool hasAny = false;       // <any/> in the content
        bool hasSchemaRef = false; // <element ref="s:schema"/>: a .NET data set
    };

    struct Part {
        QString name;
        QName element;
        QName type;
    };
    struct Message {
        QString name;
        QList<Part> parts;
    };
    struct PortTypeOperation {
        QString name;
        QName input;  // message
        QName output; // message
        QString documentation;
    };
    struct BindingOperation {
        QString name;
        QString soapAction;
        QString style;
        QString inputUse;
    };
    struct Binding {
        QName name;
        QName portType;
        int soapVersion = 0; // 11, 12, or 0 for a non-SOAP binding
        QString style;
        QList<BindingOperation> operations;
    };
    struct Port {
        QString name;
        QName binding;
        QString address;
        int soapVersion = 0;
    };
    struct Service {
        QString name;
        QList<Port> ports;
        QString documentation;
    };

    // An operation as the client calls it through the port it was found on.
    struct Operation {
        QString name;
        QString soapAction;
        QString style;
        QString endpoint;
        int soapVersion = 11;  // the port's binding: 11 or 12
        QList<Element> inputs; // the input elements in description order
        Element output;        // the answer's wrapper element
        bool hasOutput = false;
    };

    // Parses a description; false with a readable message in error when it is not one.
    bool parse(const QByteArray& document, QString* error);

    QString targetNamespace() const { return m_targetNamespace; }
    QList<Service> services() const { return m_services; }
    QList<Port> ports() const;
    QStringList operationNames() const;

    // Finds the operation through the first SOAP 1.1 port offering it as document/literal
    // (else the first such SOAP 1.2 port).
    bool findOperation(const QString& name, Operation* operation, QString* error) const;

    const Element* findElement(const QName& name) const;
    const Type* findType(const QName& name) const;
    // The type of an element declaration (inline, named, or of the referenced element);
    // null for built-in simple types and unknown names.
    const Type* typeOf(const Element& element) const;
    // The declaration behind a ref, else the element itself.
    const Element& resolve(const Element& element) const;
    // The children of a complex type with the children of its bases first.
    QList<Element> childrenOf(const Type* type) const;
    // The built-in XML Schema type an element or type ends in, or empty when complex.
    QString builtinTypeOf(const Element& element) const;

private:
    void readSchema(const XmlElement& schema);
    Element readElement(const XmlElement& node, const QString& schemaNs, bool qualified,
                        bool global);
    std::shared_ptr<Type> readType(const XmlElement& node, const QString& schemaNs, bool qualified);
    void readContent(const XmlElement& node, Type& type, const QString& schemaNs, bool qualified,
                     bool repeatedGroup);
    void readMessages(const XmlElement& root);
    void readPortTypes(const XmlElement& root);
    void readBindings(const XmlElement& root);
    void readServices(const XmlElement& root);
    const Binding* findBinding(const QName& name) const;
    bool bindOperation(const QString& name, const Port& port, const Binding& binding,
                       Operation* operation, QString* error) const;

    QString m_targetNamespace;
    QHash<QString, Element> m_elements;
    QHash<QString, std::shared_ptr<Type>> m_types;
    QHash<QString, Message> m_messages;
    QHash<QString, QList<PortTypeOperation>> m_portTypes;
    QList<Binding> m_bindings;
    QList<Service> m_services;
};
