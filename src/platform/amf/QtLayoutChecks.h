#pragma once

// The codec's fast paths rely on two layouts private to Qt: a string's data block (a record
// keeps a text as its block) and the argument array of moc's generated property writer (the
// typed decoder calls it directly). Each is proven once on the running Qt before its first
// use; where a proof fails, the public path is taken instead (a text boxed in a QVariant,
// QMetaProperty::writeOnGadget) and a warning says so.
class QtLayoutChecks {
public:
    QtLayoutChecks() = delete;

    static bool textBlocks();
    static bool propertyWriter();
    // Proves both now (the app does at start-up), so that the log shows a failed proof early.
    static void proveAll();
    // Takes the public paths whatever the proofs found: the tests compare their values with
    // the fast paths'. Records and traits already read keep the path they were read with.
    static void forcePublicPaths(bool forced);
};
