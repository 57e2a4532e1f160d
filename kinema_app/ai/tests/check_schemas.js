// Compiles each tool's argument schema with Ajv's draft 2020-12 validator in strict mode and
// checks each example argument object against it.
// usage: node check_schemas.js <node_modules folder> <cases.json>
// cases.json: [{"record": name, "schema": {...}, "examples": [value, ...]}, ...]
// Prints [{"record": name, "error": null or why the schema did not compile,
//          "valid": [bool, ...], "why": [the validator's errors, "" when valid, ...]}, ...]
// and exits 0; exits 2 when it cannot read its input or load the validator.
"use strict";
const fs = require("fs");
const path = require("path");

const [modules, file] = process.argv.slice(2);
if (!modules || !file) {
    console.error("usage: node check_schemas.js <node_modules folder> <cases.json>");
    process.exit(2);
}
let Ajv2020, cases;
try {
    ({ Ajv2020 } = require(path.join(modules, "ajv/dist/2020")));
    cases = JSON.parse(fs.readFileSync(file, "utf8"));
} catch (e) {
    console.error(`check_schemas: ${e.message}`);
    process.exit(2);
}

// The formats our schemas name describe the number's range for the reader; to the validator
// they are annotations, which strict mode only accepts once declared.
const ajv = new Ajv2020({ strict: true, allErrors: true, formats: { uint64: true, double: true } });

const report = cases.map(({ record, schema, examples }) => {
    let validate;
    try {
        validate = ajv.compile(schema);
    } catch (e) {
        return { record, error: e.message, valid: [], why: [] };
    }
    const valid = [], why = [];
    for (const example of examples) {
        valid.push(validate(example));
        why.push(validate.errors ? ajv.errorsText(validate.errors) : "");
    }
    return { record, error: null, valid, why };
});
console.log(JSON.stringify(report));
