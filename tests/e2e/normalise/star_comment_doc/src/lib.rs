/*
 * Reading
 * One measurement; this block comment is read as the struct's doc comment.
 */
#[derive(KestrionAvroDecode)]
pub struct Reading {
    /* * Speed */
    pub speed: u8,
    /* Not a doc comment: its content does not start with a star. */
    pub gust: u8,
}
