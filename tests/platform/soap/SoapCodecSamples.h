/*
 * Holds XML documents that the SOAP codec tests parse, kept as raw strings so that their quotes
 * and line breaks stay as a server would send them. The first describes one operation, Register,
 * offered by two ports, with the RPC one listed first so that taking the first port gives the
 * wrong address. Its types cover inheritance, an element reference, a nillable element, a repeated
 * one and bounded integers. The others are two answers and a data set, and the tests check exact
 * values from them, so an edit here needs a matching edit there.
 */
#pragma once

#include <QByteArray>

// Answers and descriptions as other servers write them.
inline const QByteArray kSample0 = R"(<?xml version="1.0" encoding="utf-8"?>
<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/"
    xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:c="urn:clinic" targetNamespace="urn:clinic">
  <types>
    <xs:schema targetNamespace="urn:clinic">
      <xs:complexType name="Animal">
        <xs:sequence><xs:element name="Name" type="xs:string"/></xs:sequence>
      </xs:complexType>
      <xs:complexType name="Dog">
        <xs:complexContent><xs:extension base="c:Animal">
          <xs:sequence>
            <xs:element name="Breed" type="xs:string" minOccurs="0"/>
            <xs:element name="Tags" type="xs:string" minOccurs="0" maxOccurs="unbounded"/>
            <xs:element name="Born" type="xs:dateTime" minOccurs="0"/>
          </xs:sequence>
        </xs:extension></xs:complexContent>
      </xs:complexType>
      <xs:simpleType name="Weight"><xs:restriction base="xs:decimal"/></xs:simpleType>
      <xs:element name="Register">
        <xs:complexType><xs:sequence>
          <xs:element name="dog" type="c:Dog"/>
          <xs:element name="weight" type="c:Weight"/>
          <xs:element name="note" type="xs:string" nillable="true"/>
          <xs:element ref="c:owner" minOccurs="0"/>
          <xs:element name="visits" type="xs:unsignedInt" minOccurs="0"/>
          <xs:element name="rank" type="xs:int" minOccurs="0"/>
        </xs:sequence></xs:complexType>
      </xs:element>
      <xs:element name="owner" type="xs:string"/>
      <xs:element name="RegisterResponse">
        <xs:complexType><xs:sequence>
          <xs:element name="id" type="xs:long"/>
          <xs:element name="dog" type="c:Dog"/>
        </xs:sequence></xs:complexType>
      </xs:element>
    </xs:schema>
  </types>
  <message name="RegisterIn"><part name="parameters" element="c:Register"/></message>
  <message name="RegisterOut"><part name="parameters" element="c:RegisterResponse"/></message>
  <portType name="ClinicPort">
    <operation name="Register"><input message="c:RegisterIn"/><output message="c:RegisterOut"/></operation>
  </portType>
  <binding name="ClinicRpc" type="c:ClinicPort">
    <soap:binding style="rpc" transport="http://schemas.xmlsoap.org/soap/http"/>
    <operation name="Register"><soap:operation soapAction="rpc"/></operation>
  </binding>
  <binding name="ClinicSoap" type="c:ClinicPort">
    <soap:binding style="document" transport="http://schemas.xmlsoap.org/soap/http"/>
    <operation name="Register">
      <soap:operation soapAction="urn:clinic#Register" style="document"/>
      <input><soap:body use="literal"/></input><output><soap:body use="literal"/></output>
    </operation>
  </binding>
  <service name="Clinic">
    <port name="ClinicRpcPort" binding="c:ClinicRpc"><soap:address location="http://rpc.test/"/></port>
    <port name="ClinicSoap" binding="c:ClinicSoap"><soap:address location="http://doc.test/clinic"/></port>
  </service>
</definitions>)";

// A SOAP 1.1 answer to Register. The id is too large for 32 bits, the single Tags element must
// still become a list because the schema lets it repeat, and Extra is not declared in the schema,
// so only its shape tells how to decode it.
inline const QByteArray kSample1 =
    R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>
            <c:RegisterResponse xmlns:c="urn:clinic"><id>9000000000</id>
            <dog><Name>Rex</Name><Tags>only</Tags><Extra><A>1</A><A>2</A></Extra></dog></c:RegisterResponse>
            </s:Body></s:Envelope>)";

// A SOAP 1.2 fault, whose code, reason and detail sit in nested elements unlike those of SOAP 1.1.
// It is read as a fault in its own right and also serves as an answer in the wrong version to a
// 1.1 call.
inline const QByteArray kSample2 =
    R"(<e:Envelope xmlns:e="http://www.w3.org/2003/05/soap-envelope"><e:Body>
            <e:Fault><e:Code><e:Value>e:Sender</e:Value></e:Code><e:Reason><e:Text xml:lang="en">Bad input</e:Text></e:Reason>
            <e:Detail><why>no</why></e:Detail></e:Fault></e:Body></e:Envelope>)";

// A data set with its schema in front and its rows in a diffgram. The second Table1 row leaves out
// three columns and has a nil Note, which are different cases for the reader. Extra has no entry
// in the schema, and the row under diffgr:before has Id 99, which must not show up among the
// current rows. Seen has an offset of five hours, so 09:30 there is 14:30 in UTC.
inline const QByteArray kSample3 = R"(<Result xmlns="urn:x">
          <xs:schema id="NewDataSet" xmlns="" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:msdata="urn:schemas-microsoft-com:xml-msdata">
            <xs:element name="NewDataSet" msdata:IsDataSet="true"><xs:complexType><xs:choice minOccurs="0" maxOccurs="unbounded">
              <xs:element name="Table1"><xs:complexType><xs:sequence>
                <xs:element name="Id" type="xs:int" minOccurs="0"/>
                <xs:element name="Price" type="xs:decimal" minOccurs="0"/>
                <xs:element name="Seen" type="xs:dateTime" minOccurs="0"/>
                <xs:element name="Open" type="xs:boolean" minOccurs="0"/>
                <xs:element name="Note" minOccurs="0"><xs:simpleType><xs:restriction base="xs:string"><xs:maxLength value="50"/></xs:restriction></xs:simpleType></xs:element>
              </xs:sequence></xs:complexType></xs:element>
            </xs:choice></xs:complexType></xs:element>
          </xs:schema>
          <diffgr:diffgram xmlns:msdata="urn:schemas-microsoft-com:xml-msdata" xmlns:diffgr="urn:schemas-microsoft-com:xml-diffgram-v1" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
            <NewDataSet xmlns="">
              <Table1 diffgr:id="Table11" msdata:rowOrder="0"><Id>1</Id><Price>2.50</Price><Seen>2026-01-05T09:30:00-05:00</Seen><Open>true</Open><Note>a &amp; b</Note></Table1>
              <Table1 diffgr:id="Table12" msdata:rowOrder="1"><Id>2</Id><Note xsi:nil="true"/></Table1>
              <Extra diffgr:id="Extra1"><Id>5</Id></Extra>
            </NewDataSet>
            <diffgr:before><Table1 diffgr:id="Table12"><Id>99</Id></Table1></diffgr:before>
          </diffgr:diffgram></Result>)";
