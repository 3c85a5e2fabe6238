//! Without a parameter, Choice.pick is judged from Choice's own tree: two levels up is nothing.

#[derive(KestrionAvroDecode)]
pub struct Choice {
    #[kestrion_enum_source("^^.options")]
    pub pick: u8,
}

#[derive(KestrionAvroDecode)]
pub struct Menu {
    pub options: Vec<String>,
    pub choice: Choice,
}
