// "Als PDF speichern" in the page: the proof's document (the HTML the commands made for the
// printer) laid out as a PDF here, with DejaVu Sans embedded, so that every glyph shows in any
// viewer. Nothing leaves the site: the font is the site's own, cut to the characters the page
// shows (among them the bar "│" and the dash "–" of the document), fetched at the first PDF.

const FontFile = 'DejaVuSans-pdf.ttf';
const A4 = [595.28, 841.89];
const Margin = 56;

let fontBytes = null;

export async function proofPdf(html) {
  if (!fontBytes) {
    const response = await fetch(FontFile);
    if (!response.ok) throw new Error(FontFile);
    fontBytes = new Uint8Array(await response.arrayBuffer());
  }
  return pdfDocument(documentOf(html), trueTypeFont(fontBytes));
}

// The heading and the table's rows, header first, as the printed document has them.
function documentOf(html) {
  const page = new DOMParser().parseFromString(html, 'text/html');
  const cells = (row) => [...row.children].map((cell) => cell.textContent);
  return {
    heading: page.querySelector('h1')?.textContent ?? '',
    rows: [...page.querySelectorAll('tr')].map(cells),
  };
}

// ---- The font --------------------------------------------------------------------------------

function trueTypeFont(bytes) {
  const data = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const tables = {};
  const count = data.getUint16(4);
  for (let i = 0; i < count; ++i) {
    const at = 12 + 16 * i;
    const tag = String.fromCharCode(...bytes.subarray(at, at + 4));
    tables[tag] = data.getUint32(at + 8);
  }
  const head = tables.head, hhea = tables.hhea;
  const unitsPerEm = data.getUint16(head + 18);
  const scale = (units) => Math.round(units * 1000 / unitsPerEm);
  const box = [18, 20, 22, 24].map((at) => scale(data.getInt16(head + at)));
  const metrics = data.getUint16(hhea + 34);
  const advance = (glyph) => data.getUint16(tables.hmtx + 4 * Math.min(glyph, metrics - 1));
  return {
    bytes,
    box,
    ascent: scale(data.getInt16(hhea + 4)),
    descent: scale(data.getInt16(hhea + 6)),
    glyphOf: characterMap(data, tables.cmap),
    width: (glyph) => scale(advance(glyph)),
  };
}

// The character to glyph table of the font's Unicode map (format 4: the characters up to
// U+FFFF, which are all the page shows).
function characterMap(data, cmap) {
  const count = data.getUint16(cmap + 2);
  let table = -1;
  for (let i = 0; i < count; ++i) {
    const at = cmap + 4 + 8 * i;
    const platform = data.getUint16(at), encoding = data.getUint16(at + 2);
    const offset = cmap + data.getUint32(at + 4);
    if (data.getUint16(offset) === 4 && (platform === 3 && encoding === 1 || platform === 0)) {
      table = offset;
    }
  }
  const glyphs = new Map();
  if (table < 0) return (code) => glyphs.get(code) ?? 0;
  const segments = data.getUint16(table + 6) / 2;
  const ends = table + 14, starts = ends + 2 * segments + 2;
  const deltas = starts + 2 * segments, ranges = deltas + 2 * segments;
  for (let s = 0; s < segments; ++s) {
    const end = data.getUint16(ends + 2 * s), start = data.getUint16(starts + 2 * s);
    const delta = data.getInt16(deltas + 2 * s), range = data.getUint16(ranges + 2 * s);
    for (let code = start; code <= end && code !== 0xFFFF; ++code) {
      let glyph = 0;
      if (range === 0) {
        glyph = (code + delta) & 0xFFFF;
      } else {
        const at = ranges + 2 * s + range + 2 * (code - start);
        if (at + 2 <= data.byteLength) glyph = data.getUint16(at);
        if (glyph !== 0) glyph = (glyph + delta) & 0xFFFF;
      }
      if (glyph !== 0) glyphs.set(code, glyph);
    }
  }
  return (code) => glyphs.get(code) ?? 0;
}

// ---- The document ----------------------------------------------------------------------------

function pdfDocument({heading, rows}, font) {
  const used = new Map();  // glyph -> the characters it stands for
  const glyphsOf = (text) => [...text].map((c) => {
    const glyph = font.glyphOf(c.codePointAt(0));
    if (glyph !== 0 && !used.has(glyph)) used.set(glyph, c);
    return glyph;
  });
  const widthOf = (text, size) => glyphsOf(text).reduce((w, g) => w + font.width(g), 0) * size / 1000;
  const show = (text, x, y, size) =>
    `BT /F1 ${size} Tf ${x.toFixed(2)} ${y.toFixed(2)} Td <${
      glyphsOf(text).map((g) => g.toString(16).padStart(4, '0')).join('')}> Tj ET\n`;

  // The columns as wide as their widest cell; a table wider than the page gets a smaller size.
  const columns = rows.reduce((n, row) => Math.max(n, row.length), 0);
  const widest = (size) => Array.from({length: columns},
    (_, c) => rows.reduce((w, row) => Math.max(w, widthOf(row[c] ?? '', size)), 0));
  const room = A4[0] - 2 * Margin;
  const gap = 12;
  let size = 11;
  while (size > 5 && widest(size).reduce((a, b) => a + b, 0) + gap * (columns - 1) > room) {
    size -= 0.5;
  }
  const widths = widest(size);
  const lineHeight = size * 1.45;

  const pages = [];
  let content = '';
  let y = A4[1] - Margin;
  if (heading) {
    content += show(heading, Margin, y - 16, 16);
    y -= 16 * 1.8;
  }
  rows.forEach((row, r) => {
    if (y - lineHeight < Margin) {
      pages.push(content);
      content = '';
      y = A4[1] - Margin;
    }
    y -= lineHeight;
    let x = Margin;
    row.forEach((cell, c) => {
      if (cell) content += show(cell, x, y, size);
      x += widths[c] + gap;
    });
    if (r === 0) {  // a rule under the header
      content += `0.5 w ${Margin} ${(y - size * 0.4).toFixed(2)} m ${(A4[0] - Margin).toFixed(2)} ${
        (y - size * 0.4).toFixed(2)} l S\n`;
    }
  });
  pages.push(content);
  return pdfFile(pages, font, used);
}

// ---- The file --------------------------------------------------------------------------------

function pdfFile(pages, font, used) {
  const encoder = new TextEncoder();
  const objects = [];  // each an array of byte chunks
  const add = (...chunks) => { objects.push(chunks); return objects.length; };
  const reserve = () => add();
  const stream = (dictionary, bytes) =>
    [`<< ${dictionary} /Length ${bytes.length} >>\nstream\n`, bytes, '\nendstream'];

  const catalog = reserve(), pageTree = reserve();
  const glyphs = [...used.keys()].sort((a, b) => a - b);
  const widths = glyphs.map((g) => `${g} [${font.width(g)}]`).join(' ');
  const name = '/TSRAAA+DejaVuSans';
  const fontFile = add(...stream(`/Length1 ${font.bytes.length}`, font.bytes));
  const descriptor = add(`<< /Type /FontDescriptor /FontName ${name} /Flags 32 /FontBBox [${
    font.box.join(' ')}] /ItalicAngle 0 /Ascent ${font.ascent} /Descent ${font.descent
    } /CapHeight ${font.ascent} /StemV 80 /FontFile2 ${fontFile} 0 R >>`);
  const cidFont = add(`<< /Type /Font /Subtype /CIDFontType2 /BaseFont ${name
    } /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor ${
    descriptor} 0 R /CIDToGIDMap /Identity /DW 600 /W [${widths}] >>`);
  const toUnicode = add(...stream('', encoder.encode(unicodeMap(used))));
  const font0 = add(`<< /Type /Font /Subtype /Type0 /BaseFont ${name
    } /Encoding /Identity-H /DescendantFonts [${cidFont} 0 R] /ToUnicode ${toUnicode} 0 R >>`);
  const kids = pages.map((content) => {
    const contents = add(...stream('', encoder.encode(content)));
    return add(`<< /Type /Page /Parent ${pageTree} 0 R /MediaBox [0 0 ${A4.join(' ')
      }] /Resources << /Font << /F1 ${font0} 0 R >> >> /Contents ${contents} 0 R >>`);
  });
  objects[catalog - 1] = [`<< /Type /Catalog /Pages ${pageTree} 0 R >>`];
  objects[pageTree - 1] = [`<< /Type /Pages /Kids [${kids.map((k) => `${k} 0 R`).join(' ')
    }] /Count ${kids.length} >>`];

  const parts = [encoder.encode('%PDF-1.4\n%\xE2\xE3\xCF\xD3\n')];
  let length = parts[0].length;
  const offsets = [];
  objects.forEach((chunks, i) => {
    offsets.push(length);
    for (const chunk of [`${i + 1} 0 obj\n`, ...chunks, '\nendobj\n']) {
      const bytes = typeof chunk === 'string' ? encoder.encode(chunk) : chunk;
      parts.push(bytes);
      length += bytes.length;
    }
  });
  const table = `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n` +
    offsets.map((o) => `${String(o).padStart(10, '0')} 00000 n \n`).join('') +
    `trailer\n<< /Size ${objects.length + 1} /Root ${catalog} 0 R >>\nstartxref\n${length}\n%%EOF\n`;
  parts.push(encoder.encode(table));
  return new Blob(parts, {type: 'application/pdf'});
}

// Which characters the glyphs stand for, so that a viewer can copy and search the text.
function unicodeMap(used) {
  const hex = (n) => n.toString(16).padStart(4, '0');
  const utf16 = (c) => [...c].map((unit) => {
    const code = unit.codePointAt(0);
    if (code < 0x10000) return hex(code);
    const v = code - 0x10000;
    return hex(0xD800 + (v >> 10)) + hex(0xDC00 + (v & 0x3FF));
  }).join('');
  const entries = [...used].map(([glyph, c]) => `<${hex(glyph)}> <${utf16(c)}>`);
  let blocks = '';
  for (let i = 0; i < entries.length; i += 100) {
    const block = entries.slice(i, i + 100);
    blocks += `${block.length} beginbfchar\n${block.join('\n')}\nendbfchar\n`;
  }
  return '/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n' +
    '/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n' +
    '/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n' +
    '1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n' + blocks +
    'endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n';
}
