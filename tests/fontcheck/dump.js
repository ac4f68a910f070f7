// Prints, as JSON, what the independent reader parse-bmfont-binary sees in each
// .fnt of a folder: glyph count, line height and page files, sorted by file name.
// Usage: node dump.js FOLDER
'use strict';
const fs = require('fs');
const path = require('path');
const readBMFontBinary = require('parse-bmfont-binary');

const folder = process.argv[2];
const result = {};
for (const name of fs.readdirSync(folder).filter((f) => f.endsWith('.fnt')).sort()) {
  const font = readBMFontBinary(fs.readFileSync(path.join(folder, name)));
  result[name] = { glyphs: font.chars.length, lineHeight: font.common.lineHeight, pages: font.pages };
}
process.stdout.write(JSON.stringify(result) + '\n');
