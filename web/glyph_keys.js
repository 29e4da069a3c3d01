// The glyph keys for touch screens: one button per key of the window's behaviour table. A key
// puts its letter at the caret of the formula field that has, or last had, the focus, and shows
// the glyph of the display set in use, which the module names.

export function createGlyphKeys(behaviour, typeInto) {
  const row = document.getElementById('glyph-keys');
  const fields = behaviour.glyphKeyFields.map((id) => document.getElementById('id' + id));
  let field = fields[0];
  for (const candidate of fields) candidate.addEventListener('focus', () => { field = candidate; });
  for (const {id, letter} of behaviour.glyphKeys) {
    const button = document.createElement('button');
    button.type = 'button';
    button.id = 'id' + id;
    button.className = 'glyph-key';
    // The field keeps the focus (and a phone its keyboard) while a key is pressed.
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('click', () => {
      if (field.disabled) return;
      const start = field.selectionStart ?? field.value.length;
      const end = field.selectionEnd ?? start;
      const text = field.value.slice(0, start) + letter + field.value.slice(end);
      field.focus();
      typeInto(Number(field.id.slice(2)), text);
      field.setSelectionRange(start + 1, start + 1);
    });
    row.append(button);
  }
}

// The keys' captions, {"1057": "¬", ...}, as the module shows the letters now.
export function showGlyphKeys(captions) {
  for (const [id, glyph] of Object.entries(captions)) {
    const button = document.getElementById('id' + id);
    if (button && button.textContent !== glyph) {
      button.textContent = glyph;
      button.setAttribute('aria-label', 'Zeichen ' + glyph);
    }
  }
}
