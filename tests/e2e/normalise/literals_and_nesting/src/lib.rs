//! No Kestrion items: the output is the envelope of an empty schema and document.

// A comment start inside a line comment: /* is ignored here.
#[doc = "/* inside a string"]
#[doc = r#"/* inside a raw "string" */"#]
#[allow(dead_code, '"', '\'', "/*")]
pub struct Borrowed<'a> {
    pub text: &'a str,
}

/* An outer comment /* with a nested one */ goes on after it,
 * and a star line does not make it a doc comment */
/* Closing without a star:*/
pub struct Plain<'a, 'b>(&'a u8, &'b u8);
