/*
 * Turns a WSDL 1.1 document into lookup tables and answers from them how a named operation is
 * called. parse fills the tables from the schemas, messages, port types, bindings and services,
 * and keeps references between them as qualified names. These are followed only when a query
 * comes, so the order of declarations in the document does not matter. findOperation walks from
 * port to binding, port type, message and element and copies what it finds into an Operation,
 * while the type queries follow element references and base types. Pointers into the tables are
 * valid until the next parse or the end of the object.
 */
#include "platform/soap/WsdlDocument.h"

#include "platform/soap/SoapNamespaces.h"
#include "platform/soap/XmlElement.h"

namespace {
using QName = WsdlDocument::QName;

// Bounds the walks along base types. In builtinTypeOf it is the one thing that ends a cycle of
// simple types; childrenOf also recognises a cycle by itself.
constexpr int kMaxTypeDepth = 32;

// The node must be the one that carries the attribute, because a prefix means what the
// declarations in scope there say. A blank value gives the empty name, which callers test for with
// isEmpty.
QName qname(const XmlElement& node, const QString& value) {
    if (value.trimmed().isEmpty())
        return {};
    const auto resolved = node.resolveQName(value);
    return {resolved.first, resolved.second};
}

// Unbounded is expressed as -1, so a comparison such as "more than one" has to treat it
// separately. With a fallback of 1, an absent attribute gives 1, "3" gives 3 and "unbounded" gives
// -1.
int occurs(const QString& text, int fallback) {
    if (text.isEmpty())
        return fallback;
    if (text == QLatin1String("unbounded"))
        return -1;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

bool isSchemaElement(const XmlElement& node, const char* name) {
    return node.ns() == SoapNamespaces::XmlSchema && node.name() == QLatin1String(name);
}

QString documentationOf(const XmlElement& node) {
    const XmlElement* doc = node.child(SoapNamespaces::Wsdl, QStringLiteral("documentation"));
    return doc ? doc->text().trimmed() : QString();
}
} // namespace

// Clears the object first, so a reused document holds nothing of its former content and a failed
// parse leaves it empty. Success means only that the root is a WSDL definitions element: a missing
// port or operation shows up later, in findOperation. error may be null here, unlike in
// findOperation.
bool WsdlDocument::parse(const QByteArray& document, QString* error) {
    *this = WsdlDocument();
    XmlElement root;
    QString message;
    if (!XmlElement::parse(document, &root, &message)) {
        if (error)
            *error = QStringLiteral("The service description could not be read: %1").arg(message);
        return false;
    }
    if (!root.is(SoapNamespaces::Wsdl, QStringLiteral("definitions"))) {
        if (error)
            *error = QStringLiteral("The document is not a WSDL 1.1 service description.");
        return false;
    }
    // Needed before the readers below run, since they build the keys of messages and port types
    // and the names of bindings from it.
    m_targetNamespace = root.attribute(QStringLiteral("targetNamespace"));
    // There may be several schemas, each with a target namespace of its own. They fill the same
    // two tables, whose keys include the namespace.
    for (const XmlElement& types : root.children()) {
        if (!types.is(SoapNamespaces::Wsdl, QStringLiteral("types")))
            continue;
        for (const XmlElement& schema : types.children())
            if (isSchemaElement(schema, "schema"))
                readSchema(schema);
    }
    readMessages(root);
    readPortTypes(root);
    readBindings(root);
    readServices(root);
    return true;
}

// Elements and types go into separate tables, so one of each may share a name. A later declaration
// with the same key replaces the earlier one. Other top-level nodes, such as imports, are passed
// over.
void WsdlDocument::readSchema(const XmlElement& schema) {
    const QString schemaNs = schema.attribute(QStringLiteral("targetNamespace"));
    const bool qualified =
        schema.attribute(QStringLiteral("elementFormDefault")) == QLatin1String("qualified");
    for (const XmlElement& node : schema.children()) {
        if (isSchemaElement(node, "element")) {
            Element element = readElement(node, schemaNs, qualified, true);
            m_elements.insert(element.name.key(), element);
        } else if (isSchemaElement(node, "complexType") || isSchemaElement(node, "simpleType")) {
            // readType leaves the name unset because a type declared inside an element has none; a
            // global type gets its name here, in the schema's namespace.
            auto type = readType(node, schemaNs, qualified);
            type->name = {schemaNs, node.attribute(QStringLiteral("name"))};
            m_types.insert(type->name.key(), type);
        }
    }
}

// Reads both global elements and those inside a type. References are only recorded, since their
// target may stand further down in the document or in another schema.
WsdlDocument::Element WsdlDocument::readElement(const XmlElement& node, const QString& schemaNs,
                                                bool qualified, bool global) {
    Element element;
    const QString form = node.attribute(QStringLiteral("form"));
    // A global element is always in the schema's namespace. For a local one its own form attribute
    // wins over the schema's default: with elementFormDefault "qualified", form "unqualified"
    // still gives an empty namespace, and no form gives schemaNs.
    const bool elementQualified =
        global || form == QLatin1String("qualified") || (form.isEmpty() && qualified);
    element.name = {elementQualified ? schemaNs : QString(),
                    node.attribute(QStringLiteral("name"))};
    element.ref = qname(node, node.attribute(QStringLiteral("ref")));
    element.typeName = qname(node, node.attribute(QStringLiteral("type")));
    element.minOccurs = occurs(node.attribute(QStringLiteral("minOccurs")), 1);
    element.maxOccurs = occurs(node.attribute(QStringLiteral("maxOccurs")), 1);
    element.nillable = node.attribute(QStringLiteral("nillable")) == QLatin1String("true");
    // A type declared in place has no name to look up, so the element holds it directly; typeOf
    // and builtinTypeOf prefer it to typeName.
    for (const XmlElement& child : node.children())
        if (isSchemaElement(child, "complexType") || isSchemaElement(child, "simpleType"))
            element.type = readType(child, schemaNs, qualified);
    // A reference carries no name of its own and takes that of its target, so it can be matched
    // even when the target is not in the tables. Its type is still found through resolve.
    if (!element.ref.isEmpty() && element.name.isEmpty())
        element.name = element.ref;
    return element;
}

// Sorts a type into one of two kinds: simple, with a base to follow down to a builtin type, or
// complex, with a list of child elements and perhaps a base that contributes more.
std::shared_ptr<WsdlDocument::Type>
WsdlDocument::readType(const XmlElement& node, const QString& schemaNs, bool qualified) {
    auto type = std::make_shared<Type>();
    type->complex = isSchemaElement(node, "complexType");
    if (!type->complex) {
        const XmlElement* restriction =
            node.child(SoapNamespaces::XmlSchema, QStringLiteral("restriction"));
        // A list or union has no restriction and is handled as plain text.
        if (restriction)
            type->simpleBase = qname(*restriction, restriction->attribute(QStringLiteral("base")));
        else
            type->simpleBase = {SoapNamespaces::XmlSchema, QStringLiteral("string")};
        return type;
    }
    for (const XmlElement& child : node.children()) {
        // Content of this kind is text with attributes, so the type is turned back into a simple
        // one and its value is read by its base: an extension of xs:decimal counts as decimal. The
        // attributes are not recorded.
        if (isSchemaElement(child, "simpleContent")) {
            for (const XmlElement& derivation : child.children())
                type->simpleBase = qname(derivation, derivation.attribute(QStringLiteral("base")));
            type->complex = false;
        } else if (isSchemaElement(child, "complexContent")) {
            for (const XmlElement& derivation : child.children()) {
                // The base is recorded for an extension only. An extension lists just what it
                // adds, whereas a restriction states its whole content again, so following its
                // base would list the inherited children twice.
                if (isSchemaElement(derivation, "extension"))
                    type->complexBase =
                        qname(derivation, derivation.attribute(QStringLiteral("base")));
                for (const XmlElement& content : derivation.children())
                    readContent(content, *type, schemaNs, qualified, false);
            }
        } else {
            readContent(child, *type, schemaNs, qualified, false);
        }
    }
    return type;
}

// Flattens nested groups into one list of children in document order. The alternatives of a choice
// are listed like the members of a sequence. Nodes of other kinds, such as attributes and
// annotations, have no effect.
void WsdlDocument::readContent(const XmlElement& node, Type& type, const QString& schemaNs,
                               bool qualified, bool repeatedGroup) {
    if (isSchemaElement(node, "sequence") || isSchemaElement(node, "all") ||
        isSchemaElement(node, "choice")) {
        // Repetition is inherited by inner groups. "unbounded" is tested separately because occurs
        // returns -1 for it, which is not above 1.
        const bool repeats =
            repeatedGroup ||
            node.attribute(QStringLiteral("maxOccurs")) == QLatin1String("unbounded") ||
            occurs(node.attribute(QStringLiteral("maxOccurs")), 1) > 1;
        for (const XmlElement& child : node.children())
            readContent(child, type, schemaNs, qualified, repeats);
    } else if (isSchemaElement(node, "element")) {
        Element element = readElement(node, schemaNs, qualified, false);
        // A reference to the schema element itself means that the data brings its own description
        // along. It is kept as a flag, not as a child.
        if (element.ref == QName{SoapNamespaces::XmlSchema, QStringLiteral("schema")}) {
            type.hasSchemaRef = true;
            return;
        }
        // A repeated group makes each of its elements repeatable, and the exact count is not kept:
        // a and b in a sequence with maxOccurs 5 both become unbounded.
        if (repeatedGroup)
            element.maxOccurs = -1;
        type.children.append(element);
    } else if (isSchemaElement(node, "any")) {
        type.hasAny = true;
    }
}

// A part names either an element or a type. Both are recorded, and bindOperation later refuses an
// input part without an element, so such a message does no harm until it is used.
void WsdlDocument::readMessages(const XmlElement& root) {
    for (const XmlElement* node :
         root.childrenNamed(SoapNamespaces::Wsdl, QStringLiteral("message"))) {
        Message message;
        message.name = node->attribute(QStringLiteral("name"));
        for (const XmlElement* part :
             node->childrenNamed(SoapNamespaces::Wsdl, QStringLiteral("part")))
            message.parts.append({part->attribute(QStringLiteral("name")),
                                  qname(*part, part->attribute(QStringLiteral("element"))),
                                  qname(*part, part->attribute(QStringLiteral("type")))});
        m_messages.insert(QName{m_targetNamespace, message.name}.key(), message);
    }
}

// Records the abstract side of each operation: its documentation and the names of its messages. An
// operation without an output element keeps an empty output name and ends up with hasOutput unset.
void WsdlDocument::readPortTypes(const XmlElement& root) {
    for (const XmlElement* node :
         root.childrenNamed(SoapNamespaces::Wsdl, QStringLiteral("portType"))) {
        QList<PortTypeOperation> operations;
        for (const XmlElement* op :
             node->childrenNamed(SoapNamespaces::Wsdl, QStringLiteral("operation"))) {
            PortTypeOperation operation;
            operation.name = op->attribute(QStringLiteral("name"));
            operation.documentation = documentationOf(*op);
            if (const XmlElement* input = op->child(SoapNamespaces::Wsdl, QStringLiteral("input")))
                operation.input = qname(*input, input->attribute(QStringLiteral("message")));
            if (const XmlElement* output =
                    op->child(SoapNamespaces::Wsdl, QStringLiteral("output")))
                operation.output = qname(*output, output->attribute(QStringLiteral("message")));
            operations.append(operation);
        }
        m_portTypes.insert(QName{m_targetNamespace, node->attribute(QStringLiteral("name"))}.key(),
                           operations);
    }
}

void WsdlDocument::readBindings(const XmlElement& root) {
    for (const XmlElement* node :
         root.childrenNamed(SoapNamespaces::Wsdl, QStringLiteral("binding"))) {
        Binding binding;
        binding.name = {m_targetNamespace, node->attribute(QStringLiteral("name"))};
        binding.portType = qname(*node, node->attribute(QStringLiteral("type")));
        // The child that matters has the same local name as its parent but lies in a SOAP
        // namespace, which also tells the version. A binding for another protocol sets no version
        // here. A missing style means "document".
        for (const XmlElement& child : node->children()) {
            if (child.name() != QLatin1String("binding"))
                continue;
            if (child.ns() == SoapNamespaces::WsdlSoap11)
                binding.soapVersion = 11;
            else if (child.ns() == SoapNamespaces::WsdlSoap12)
                binding.soapVersion = 12;
            binding.style = child.attribute(QStringLiteral("style"), QStringLiteral("document"));
        }
        for (const XmlElement* op :
             node->childrenNamed(SoapNamespaces::Wsdl, QStringLiteral("operation"))) {
            BindingOperation operation;
            operation.name = op->attribute(QStringLiteral("name"));
            // The binding's style is the default and the operation's own style overrides it: in an
            // "rpc" binding, an operation marked "document" counts as document. Without a SOAP
            // operation child the binding's style stays and the action is empty.
            operation.style = binding.style;
            for (const XmlElement& child : op->children()) {
                if (child.name() == QLatin1String("operation") &&
                    (child.ns() == SoapNamespaces::WsdlSoap11 ||
                     child.ns() == SoapNamespaces::WsdlSoap12)) {
                    operation.soapAction = child.attribute(QStringLiteral("soapAction"));
                    operation.style = child.attribute(QStringLiteral("style"), binding.style);
                }
                // Only the input's use is read. When it is absent the string stays empty, which
                // bindOperation accepts, as it refuses just "encoded".
                if (child.is(SoapNamespaces::Wsdl, QStringLiteral("input")))
                    for (const XmlElement& body : child.children())
                        if (body.name() == QLatin1String("body"))
                            operation.inputUse = body.attribute(QStringLiteral("use"));
            }
            binding.operations.append(operation);
        }
        m_bindings.append(binding);
    }
}

void WsdlDocument::readServices(const XmlElement& root) {
    for (const XmlElement* node :
         root.childrenNamed(SoapNamespaces::Wsdl, QStringLiteral("service"))) {
        Service service;
        service.name = node->attribute(QStringLiteral("name"));
        service.documentation = documentationOf(*node);
        for (const XmlElement* portNode :
             node->childrenNamed(SoapNamespaces::Wsdl, QStringLiteral("port"))) {
            Port port;
            port.name = portNode->attribute(QStringLiteral("name"));
            port.binding = qname(*portNode, portNode->attribute(QStringLiteral("binding")));
            // A location is taken only from a SOAP address, which also sets the port's version.
            // Addresses in other namespaces are skipped, so a port that has nothing else keeps its
            // initial version and gets no address.
            for (const XmlElement& child : portNode->children()) {
                if (child.name() != QLatin1String("address"))
                    continue;
                if (child.ns() == SoapNamespaces::WsdlSoap11)
                    port.soapVersion = 11;
                else if (child.ns() == SoapNamespaces::WsdlSoap12)
                    port.soapVersion = 12;
                else
                    continue;
                port.address = child.attribute(QStringLiteral("location"));
            }
            service.ports.append(port);
        }
        m_services.append(service);
    }
}

// Joins the ports of the services in document order; findOperation relies on that order when
// several ports of one SOAP version offer the same operation.
QList<WsdlDocument::Port> WsdlDocument::ports() const {
    QList<Port> all;
    for (const Service& service : m_services)
        all += service.ports;
    return all;
}

// An operation commonly appears in several port types, one for each protocol, and is listed once.
// The names come from the port types and not from the bindings, so findOperation may still refuse
// one of them.
QStringList WsdlDocument::operationNames() const {
    QStringList names;
    for (const auto& operations : m_portTypes)
        for (const PortTypeOperation& operation : operations)
            if (!names.contains(operation.name))
                names.append(operation.name);
    return names;
}

// Compares the local name alone and ignores the namespace; the first match in document order wins.
// The result is null when the port refers to an unknown binding.
const WsdlDocument::Binding* WsdlDocument::findBinding(const QName& name) const {
    for (const Binding& binding : m_bindings)
        if (binding.name.name == name.name)
            return &binding;
    return nullptr;
}

// On failure operation is left untouched and error, which must not be null, receives the reason.
// Each port that is tried overwrites that reason, so the message describes the last one.
bool WsdlDocument::findOperation(const QString& name, Operation* operation, QString* error) const {
    // The first SOAP 1.1 port that offers the operation as document/literal; a SOAP 1.2
    // port only when no SOAP 1.1 port does.
    QString reason = QStringLiteral("The service description has no SOAP port.");
    const QList<Port> allPorts = ports();
    // Two passes over the same ports put the version before the document order: if a 1.2 port
    // stands before a 1.1 port and both offer the operation, the 1.1 port is chosen.
    for (int version : {11, 12}) {
        for (const Port& port : allPorts) {
            const Binding* binding = findBinding(port.binding);
            if (!binding || binding->soapVersion != version || port.soapVersion == 0)
                continue;
            if (bindOperation(name, port, *binding, operation, &reason))
                return true;
        }
    }
    *error = reason;
    return false;
}

// Joins the two halves of an operation by name: the binding supplies action, style and use, the
// port type supplies the messages. Both must know the operation. If a name occurs more than once,
// the last one counts in either list.
bool WsdlDocument::bindOperation(const QString& name, const Port& port, const Binding& binding,
                                 Operation* operation, QString* error) const {
    const BindingOperation* bound = nullptr;
    for (const BindingOperation& candidate : binding.operations)
        if (candidate.name == name)
            bound = &candidate;
    const PortTypeOperation* abstract = nullptr;
    const auto portType = m_portTypes.constFind(binding.portType.key());
    if (portType != m_portTypes.cend())
        for (const PortTypeOperation& candidate : *portType)
            if (candidate.name == name)
                abstract = &candidate;
    if (!bound || !abstract) {
        *error = QStringLiteral("The service has no operation \"%1\".").arg(name);
        return false;
    }
    if (bound->style == QLatin1String("rpc") || bound->inputUse == QLatin1String("encoded")) {
        *error = QStringLiteral("The operation \"%1\" is not document/literal.").arg(name);
        return false;
    }
    // Filled locally and copied out at the very end, so a refusal halfway leaves the caller's
    // operation as it was.
    Operation result;
    result.name = name;
    result.soapAction = bound->soapAction;
    result.style = bound->style;
    result.endpoint = port.address;
    result.soapVersion = binding.soapVersion;
    // value gives an empty message when the name is unknown or absent; the operation then takes no
    // arguments.
    const Message input = m_messages.value(abstract->input.key());
    for (const Part& part : input.parts) {
        // A part described by a type alone names no element that could be written into the body,
        // so the call cannot be formed.
        if (part.element.isEmpty()) {
            *error =
                QStringLiteral("The input of \"%1\" is not described by an element.").arg(name);
            return false;
        }
        const Element* element = findElement(part.element);
        if (!element) {
            *error =
                QStringLiteral("The description lacks the element \"%1\".").arg(part.element.name);
            return false;
        }
        result.inputs.append(*element);
    }
    // The output is treated more leniently than the input: an unknown element does not refuse the
    // operation but leaves hasOutput unset. Only the first part is considered.
    const Message output = m_messages.value(abstract->output.key());
    if (!output.parts.isEmpty()) {
        if (const Element* element = findElement(output.parts.first().element)) {
            result.output = *element;
            result.hasOutput = true;
        }
    }
    *operation = result;
    return true;
}

const WsdlDocument::Element* WsdlDocument::findElement(const QName& name) const {
    const auto it = m_elements.constFind(name.key());
    return it == m_elements.cend() ? nullptr : &it.value();
}

const WsdlDocument::Type* WsdlDocument::findType(const QName& name) const {
    const auto it = m_types.constFind(name.key());
    return it == m_types.cend() ? nullptr : it.value().get();
}

// Follows a single step, as a reference points to a global element, which declares itself. An
// unknown target yields the argument, so the result may not outlive it. minOccurs and maxOccurs
// belong to the reference and must be read from the original element, not from the result.
const WsdlDocument::Element& WsdlDocument::resolve(const Element& element) const {
    if (!element.ref.isEmpty())
        if (const Element* target = findElement(element.ref))
            return *target;
    return element;
}

// Null means either a builtin type or a name that is not in the tables. builtinTypeOf tells what
// to read in that case, giving "string" for an unknown name.
const WsdlDocument::Type* WsdlDocument::typeOf(const Element& element) const {
    const Element& declaration = resolve(element);
    if (declaration.type)
        return declaration.type.get();
    if (declaration.typeName.ns == SoapNamespaces::XmlSchema)
        return nullptr;
    return findType(declaration.typeName);
}

// Returns inherited children before a type's own, which is the order XML Schema requires in the
// message: if C extends B and B extends A, the list holds A's children, then B's, then C's. A null
// type gives an empty list.
QList<WsdlDocument::Element> WsdlDocument::childrenOf(const Type* type) const {
    QList<Element> children;
    QList<const Type*> chain;
    // Walk the bases up to the root; a cycle or a very long chain stops the walk.
    for (const Type* current = type; current && chain.size() < kMaxTypeDepth;
         current = current->complexBase.isEmpty() ? nullptr : findType(current->complexBase)) {
        // With A based on B and B based on A, the walk from A collects A and B once each and stops
        // here.
        if (chain.contains(current))
            break;
        chain.prepend(current);
    }
    for (const Type* current : chain)
        children += current->children;
    return children;
}

// Follows simple types down to the builtin one that decides how the text is read. An element of
// type Code, restricted from Short, restricted from xs:string, takes three lookups by name and
// gives "string". An empty result marks complex content, and a name that cannot be found falls
// back to "string".
QString WsdlDocument::builtinTypeOf(const Element& element) const {
    const Element& declaration = resolve(element);
    QName name = declaration.typeName;
    // A type declared in place is used in the first round, so the loop starts with its base and
    // does not look at name.
    const Type* type = declaration.type ? declaration.type.get() : nullptr;
    for (int depth = 0; depth < kMaxTypeDepth; ++depth) {
        if (!type) {
            // No name on an element without a type of its own means that nothing was declared,
            // which is read as text. After a type declared in place, it means that the chain ended
            // without a base.
            if (name.isEmpty())
                return declaration.type ? QString() : QStringLiteral("string");
            if (name.ns == SoapNamespaces::XmlSchema)
                return name.name;
            type = findType(name);
            if (!type)
                return QStringLiteral("string");
        }
        if (type->complex)
            return {};
        // Moves one step down: type is cleared so that the next round looks up the base by name or
        // returns it as builtin.
        name = type->simpleBase;
        type = nullptr;
    }
    return QStringLiteral("string");
}
