// Checks a Lottie file against the format's own schema with its validator.
// usage: node lottie_schema_check.js <node_modules folder> <file.json>
// Prints every finding as "<type> <path>: <message>"; exits 1 when any is an error.
"use strict";
const fs = require("fs");
const path = require("path");

const [modules, file] = process.argv.slice(2);
if (!modules || !file) {
    console.error("usage: node lottie_schema_check.js <node_modules folder> <file.json>");
    process.exit(2);
}
const { LottieValidator, get_schema_path } =
    require(path.join(modules, "@lottie-animation-community/lottie-specs/src/validator-node.js"));
const { Ajv2020 } = require(path.join(modules, "ajv/dist/2020"));

const schema = JSON.parse(fs.readFileSync(get_schema_path(), "utf8"));
const validator = new LottieValidator(Ajv2020, schema);
const findings = validator.validate(fs.readFileSync(file, "utf8"), true);
for (const f of findings) console.log(`${f.type} ${f.path || "/"}: ${f.message}`);
process.exit(findings.some(f => f.type === "error") ? 1 : 0);
