// Undo while typing: a field that holds typing not yet entered as a step gets that typing
// undone first, back to the text the window last put there, and only the next undo takes back
// the step. Which controls undo comes from the window's behaviour table.

export class TypingUndo {
  constructor(undoers) {
    this.undoers = new Set(undoers);
    this.before = new Map();  // field id -> its text before the student typed
    this.lastTyped = 0;
  }

  // The student types into a field whose text was `text` until now.
  typing(id, text) {
    if (!this.before.has(id)) this.before.set(id, text);
    this.lastTyped = id;
  }

  // Anything but typing (a button, a row chosen, a check box) makes the typing part of the
  // window's state: there is nothing of it left to undo on its own.
  settled() {
    this.before.clear();
    this.lastTyped = 0;
  }

  // The field and the text to put back when the control `id` undoes now, with the focus on
  // `focused`; null: the control does what it does.
  typingToUndo(id, focused, valueOf) {
    if (!this.undoers.has(id)) return null;
    const field = this.before.has(focused) ? focused : this.lastTyped;
    if (!this.before.has(field)) return null;
    const text = this.before.get(field);
    this.before.delete(field);
    if (this.lastTyped === field) this.lastTyped = 0;
    return valueOf(field) === text ? null : {field, text};
  }
}
