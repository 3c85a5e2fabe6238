#[derive(KestrionAvroDecode)]
pub struct Sample {
    pub label: String,
    pub value: f64,
}

/// A list of rows with a chart, used as an ordinary field rather than a protocol payload.
#[kestrion_chart(bar)]
pub type Samples = Vec<Sample>;

#[derive(KestrionAvroDecode)]
pub struct Holder {
    pub samples: Samples,
}
