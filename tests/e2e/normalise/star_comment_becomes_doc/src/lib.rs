pub struct Reading {
    pub speed: u8,
}

/* A plain block comment stays a comment. */
/**/
/* */

/*
 * Nothing follows this comment, so once it reads as a doc comment the parser refuses it.
 */
