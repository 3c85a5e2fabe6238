//! A function's data schema type is persistent data.
#[derive(KestrionAvroDecode)]
pub enum Stored {
    Text(#[kestrion_formatted_text] String),
    Count(u32),
}

#[kestrion_data_schema(Stored)]
pub fn store() {}
