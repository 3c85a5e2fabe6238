//! Formatted text in data that only flows out: a type no function takes.
#[derive(KestrionAvroDecode)]
pub struct Report {
    #[kestrion_formatted_text]
    pub body: String,
    #[kestrion_formatted_text]
    pub raw: Vec<u8>,
    pub notes: Vec<Note>,
}

#[kestrion_formatted_text]
pub type Note = String;

pub fn refresh(count: u32) {}
